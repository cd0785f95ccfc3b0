#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// One monitor of the desktop, in pixels of the whole desktop.
struct MonitorRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const MonitorRect&) const = default;
    bool holds(double x, double y) const {
        return x >= left && x < double(left) + width && y >= top && y < double(top) + height;
    }
};

// The monitor that holds a point, or the nearest one when none does (the first of
// equally near ones). `monitors` must not be empty.
std::size_t monitorFor(double x, double y, const std::vector<MonitorRect>& monitors);
bool onAnyMonitor(double x, double y, const std::vector<MonitorRect>& monitors);

// Where the window goes on a screen of the given size: the orientation rules, then
// pulled back onto the screen. Raises error 6 when the screen arithmetic overflows.
Placement placeOnScreen(double left, double top, std::int32_t screenWidth,
                        std::int32_t screenHeight, const PlacementRules& rules);

// The same on a desktop of several monitors: the orientation is that of the monitor
// that holds the window's top-left corner, and the window is pulled back onto the
// monitor that holds it after the orientation rules (or the nearest one).
Placement placeOnMonitors(double left, double top, const std::vector<MonitorRect>& monitors,
                          const PlacementRules& rules);

// A window position moved just enough that `content` (a rectangle of the window, in
// the window's pixels) lies inside `monitor`, or at its top-left where it is larger.
struct Position {
    double left = 0;
    double top = 0;
};
Position bringContentOnto(Position window, const MonitorRect& content, const MonitorRect& monitor);

}  // namespace orvo
