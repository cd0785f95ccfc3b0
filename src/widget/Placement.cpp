#include "widget/Placement.h"

#include "common/NumberText.h"

namespace orvo {

double twipsPerPixel(double dotsPerInch) {
    return 72.0 / dotsPerInch * 20.0;
}

Placement placeOnScreen(double left, double top, std::int32_t screenWidth,
                        std::int32_t screenHeight, const PlacementRules& rules) {
    Placement result;
    result.left = left;
    result.top = top;
    result.orientation = screenWidth > screenHeight ? "landscape" : "portrait";
    if (result.orientation == "landscape") {
        if (rules.widgetLandscape == "1" && !rules.landscapeHoffset.empty()) {
            result.left = val(rules.landscapeHoffset);
            result.top = val(rules.landscapeYoffset);
        }
        if (rules.aspectHidden == "2") result.hideWidget = true;
    } else {
        // No test for empty offsets here: they put the window at 0.
        if (rules.widgetPortrait == "1") {
            result.left = val(rules.portraitHoffset);
            result.top = val(rules.portraitYoffset);
        }
        if (rules.aspectHidden == "1") result.hideWidget = true;
    }
    if (result.left < 0) result.left = 10;
    if (result.top < 0) result.top = 0;
    if (result.left > checkedSub32(screenWidth, kScreenMargin)) {
        result.left = checkedSub32(screenWidth, kPullBack);
    }
    if (result.top > checkedSub32(screenHeight, kScreenMargin)) {
        result.top = checkedSub32(screenHeight, kPullBack);
    }
    if (rules.widgetPosition == "1") {
        result.hLocationPerc = doubleToText(result.left / screenWidth * 100);
        result.vLocationPerc = doubleToText(result.top / screenHeight * 100);
    }
    return result;
}

}  // namespace orvo
