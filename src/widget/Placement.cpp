/*
 * Decides where the widget window goes on the available monitors. placeOnMonitors takes the
 * orientation of the monitor nearest the stored position, applies that orientation's locked
 * position and hiding rule, then pulls the result back onto the monitor nearest the new position,
 * optionally recording it as percentages. placeOnScreen is the single-screen case.
 * bringContentOnto shifts a window so that a rectangle inside it fits a monitor.
 */
#include "widget/Placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/NumberText.h"

namespace orvo {

double twipsPerPixel(double dotsPerInch) {
    // Equals 1440 divided by the dots per inch, so 96 dpi gives 15 twips per pixel.
    return 72.0 / dotsPerInch * 20.0;
}

// The first monitor that holds the point wins. Otherwise the monitor with the smallest distance to
// its edge wins, ties keep the earlier monitor, and an empty list gives 0.
std::size_t monitorFor(double x, double y, const std::vector<MonitorRect>& monitors) {
    std::size_t nearest = 0;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const MonitorRect& m = monitors[i];
        if (m.holds(x, y)) return i;
        // Zero when x lies within the monitor's span, else the gap to the nearer edge; for
        // example, left 0, width 100 and x 130 give 30.
        const double dx = std::max({double(m.left) - x, 0.0, x - (double(m.left) + m.width)});
        const double dy = std::max({double(m.top) - y, 0.0, y - (double(m.top) + m.height)});
        const double distance = std::hypot(dx, dy);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = i;
        }
    }
    return nearest;
}

bool onAnyMonitor(double x, double y, const std::vector<MonitorRect>& monitors) {
    return std::any_of(monitors.begin(), monitors.end(),
                       [&](const MonitorRect& m) { return m.holds(x, y); });
}

namespace {

std::string orientationOf(const MonitorRect& monitor) {
    // A square monitor counts as portrait.
    return monitor.width > monitor.height ? "landscape" : "portrait";
}

// The orientation rules: the locked position of the orientation, and its hiding.
void applyOrientation(Placement& result, const PlacementRules& rules) {
    if (result.orientation == "landscape") {
        // Only the horizontal offset is tested for being stored; an empty vertical offset puts the
        // top at 0.
        if (rules.widgetLandscape == "1" && !rules.landscapeHoffset.empty()) {
            result.left = val(rules.landscapeHoffset);
            result.top = val(rules.landscapeYoffset);
        }
        // aspectHidden "2" hides the widget in landscape, and "1" hides it in portrait.
        if (rules.aspectHidden == "2") result.hideWidget = true;
    } else {
        // No test for empty offsets here: they put the window at 0.
        if (rules.widgetPortrait == "1") {
            result.left = val(rules.portraitHoffset);
            result.top = val(rules.portraitYoffset);
        }
        if (rules.aspectHidden == "1") result.hideWidget = true;
    }
}

void pullBackOnto(Placement& result, const MonitorRect& m, const PlacementRules& rules) {
    // A left edge past the monitor's left is put 10 inside it, while the top goes to the edge
    // itself.
    if (result.left < m.left) result.left = checkedAdd32(m.left, 10);
    if (result.top < m.top) result.top = m.top;
    const std::int32_t right = checkedAdd32(m.left, m.width);
    const std::int32_t bottom = checkedAdd32(m.top, m.height);
    // A position within kScreenMargin of the right or bottom edge, or beyond it, is moved back to
    // kPullBack from that edge.
    if (result.left > checkedSub32(right, kScreenMargin)) result.left = checkedSub32(right, kPullBack);
    if (result.top > checkedSub32(bottom, kScreenMargin)) result.top = checkedSub32(bottom, kPullBack);
    if (rules.widgetPosition == "1") {
        // For example, left 960 on a monitor at 0 with width 1920 gives 50.
        result.hLocationPerc = doubleToText((result.left - m.left) / m.width * 100);
        result.vLocationPerc = doubleToText((result.top - m.top) / m.height * 100);
    }
}

}  // namespace

Placement placeOnScreen(double left, double top, std::int32_t screenWidth,
                        std::int32_t screenHeight, const PlacementRules& rules) {
    return placeOnMonitors(left, top, {MonitorRect{0, 0, screenWidth, screenHeight}}, rules);
}

Placement placeOnMonitors(double left, double top, const std::vector<MonitorRect>& monitors,
                          const PlacementRules& rules) {
    Placement result;
    result.left = left;
    result.top = top;
    // Orientation comes from the monitor at the stored position, while the pull-back uses the
    // monitor at the position a locked offset may have set.
    result.orientation = orientationOf(monitors[monitorFor(left, top, monitors)]);
    applyOrientation(result, rules);
    pullBackOnto(result, monitors[monitorFor(result.left, result.top, monitors)], rules);
    return result;
}

Position bringContentOnto(Position window, const MonitorRect& content, const MonitorRect& monitor) {
    auto axis = [](double at, double start, double length, double low, double size) {
        const double high = low + size;
        // The far edge is fitted first, then the near edge, so content longer than the monitor
        // ends up aligned to its near edge. For example, with a monitor 0 to 1000, start 10,
        // length 200 and at 900, at becomes 790.
        if (at + start + length > high) at = high - length - start;
        if (at + start < low) at = low - start;
        return at;
    };
    return {axis(window.left, content.left, content.width, monitor.left, monitor.width),
            axis(window.top, content.top, content.height, monitor.top, monitor.height)};
}

}  // namespace orvo
