/*
 * Turns a stored opacity percentage into a clamped fraction.
 */
#include "widget/Opacity.h"

#include <algorithm>

#include "common/NumberText.h"

namespace orvo {

double opacityFromSetting(const std::string& percent) {
    constexpr double kLowest = 20, kHighest = 100;
    if (!isNumericText(percent)) return kHighest / 100;
    // For example, "5" gives 0.2 and "150" gives 1.
    return std::clamp(val(percent), kLowest, kHighest) / 100;
}

}  // namespace orvo
