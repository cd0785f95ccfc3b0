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

// The balloon of a page frame of the preferences window, when its setting allows it.
void showFrameBalloon(QWidget& frame, const std::string& frameName);

}  // namespace orvo
