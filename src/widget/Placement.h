#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// Twips (1/1440 inch) per pixel at a resolution in dots per inch: 15 at 96 dpi.
double twipsPerPixel(double dotsPerInch);

// The settings that decide where the widget stands on a screen.
struct PlacementRules {
    std::string widgetLandscape;  // "1": landscape position used in landscape
    std::string landscapeHoffset;
    std::string landscapeYoffset;
    std::string widgetPortrait;  // "1": portrait position used in portrait
    std::string portraitHoffset;
    std::string portraitYoffset;
    std::string aspectHidden;    // "1" hidden in portrait, "2" hidden in landscape
    std::string widgetPosition;  // "1": record the position as percentages
};

struct Placement {
    double left = 0;
    double top = 0;
    std::string orientation;  // "landscape" or "portrait"
    bool hideWidget = false;  // the orientation hides the widget
    std::optional<std::string> hLocationPerc;
    std::optional<std::string> vLocationPerc;
};

inline constexpr std::int32_t kScreenMargin = 50;
inline constexpr std::int32_t kPullBack = 150;

// Where the window goes on a screen of the given size: the orientation rules, then
// pulled back onto the screen. Raises error 6 when the screen arithmetic overflows.
Placement placeOnScreen(double left, double top, std::int32_t screenWidth,
                        std::int32_t screenHeight, const PlacementRules& rules);

}  // namespace orvo
