#pragma once

#include "runtime/WidgetBase.h"

namespace orvo {

// The widget's hover text, in the preferences font.
void setMainTooltips();
void ChangeToolTipWidgetDefaultSettings(ToolTipWidget& widget);

}  // namespace orvo
