/*
 * Pure arithmetic for the preferences window's size and placement, all in twips. The window's
 * width, the scroll-bar cover and the button row come from the tab strip's edge and the page
 * heights, and the window's height from the button row and the frame's borders. Where the window
 * opens comes from the stored position texts, the widget's place and the work area. Nothing here
 * reads the screen or the settings; callers pass measured values in.
 */
#include "prefs/PrefsGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/NumberText.h"

namespace orvo {

// A twips-per-pixel of zero or less falls back to 15, so 1440 twips give 96 pixels.
int twipsToPixels(double twips, double twipsPerPixel) {
    const double pixels = twips / (twipsPerPixel > 0 ? twipsPerPixel : 15);
    return toPixelCoordinate(std::round(pixels));
}

int prefsWindowWidth(int tabStripEdge) {
    return tabStripEdge + 315;
}

int scrollbarCoverLeft(int tabStripEdge) {
    return tabStripEdge - 690;
}

int buttonRowTop(int pageTop, int pageHeight) {
    return pageTop + pageHeight + 150;
}

// Half the width difference is one side border, and the title bar is the height difference less
// one bottom border. With outer 9090 by 11055 and inside 8970 by 10605, the border is 60 and the
// caption 390, so a row ending at 10240 gives 10240 + 390 + 60 + 200 = 10890.
int tabWindowHeight(double rowBottom, const WindowFrame& frame) {
    const std::int32_t border = toInt32((frame.width - frame.innerWidth) / 2);
    const double caption = frame.height - frame.innerHeight - border;
    return toInt32(rowBottom + caption + border + 200);
}

PrefsPosition storedPrefsPosition(const std::string& formXPos, const std::string& formYPos,
                                  const TwipsArea& screen, double windowWidth,
                                  double windowHeight) {
    return {formXPos.empty() ? screen.left + (screen.width / 2 - windowWidth / 2) : val(formXPos),
            formYPos.empty() ? screen.top + (screen.height / 2 - windowHeight / 2) : val(formYPos)};
}

PrefsPosition openingPrefsPosition(PrefsPosition stored, double windowWidth, double widgetLeft,
                                   double widgetWidth, double twipsPerPixel, double screenWidth) {
    PrefsPosition position = stored;
    // Only a left of exactly 0 is moved beside the widget. With the widget at 1700 pixels and 200
    // wide at 15 twips per pixel, a window 9090 wide on a 28800-twip screen gives 37790, which
    // does not fit, so left becomes 25500 - 9290 = 16210.
    if (position.left == 0) {
        const double rightOfWidget = (widgetLeft + widgetWidth) * twipsPerPixel + 200 + windowWidth;
        if (rightOfWidget > screenWidth)
            position.left = widgetLeft * twipsPerPixel - (windowWidth + 200);
    }
    if (position.left < 0) position.left = 0;
    if (position.top < 0) position.top = 0;
    return position;
}

PrefsPosition keptOnWorkArea(PrefsPosition position, double windowWidth, double windowHeight,
                             const TwipsArea& workArea) {
    const double right = workArea.left + workArea.width;
    const double bottom = workArea.top + workArea.height;
    // min is taken before max, so a window wider than the area ends up at the area's left edge.
    position.left = std::max(workArea.left, std::min(position.left, right - windowWidth));
    position.top = std::max(workArea.top, std::min(position.top, bottom - windowHeight));
    return position;
}

// Each threshold is exclusive: a width of exactly 10500 gives 730.
int tabIconResolutionFor(double windowWidth) {
    if (windowWidth < 10500) return 600;
    if (windowWidth < 12000) return 730;
    if (windowWidth < 13500) return 834;
    if (windowWidth < 15000) return 940;
    return 1010;
}

double widthForHeight(double windowHeight, double aspect) {
    return windowHeight / aspect;
}

}  // namespace orvo
