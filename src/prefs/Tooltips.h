#pragma once

#include <QWidget>
#include <string>

#include "runtime/WidgetBase.h"

namespace orvo {

// The widget's hover text, in the preferences font.
void setMainTooltips();
void ChangeToolTipWidgetDefaultSettings(ToolTipWidget& widget);

// The hover texts of the preferences window's controls, following the setting.
void setPrefsTooltips();

// A balloon with a title and an icon for a control; at most one is alive.
void CreateToolTip(QWidget* control, const std::string& text, int icon, const std::string& title,
                   int textColour, int backColour, bool centred, bool balloon, int wrapWidth,
                   int initialDelay, int visibleTime);
// Removes the balloon, if there is one.
void DestroyToolTip();

// The balloon in use, or nullptr when there is none.
QWidget* currentBalloonTip();

// The balloon of a control of the preferences window (its frames, the resizing box and
// the current font size), when its setting lets it show.
void showControlBalloon(QWidget& control, const std::string& controlName);

}  // namespace orvo
