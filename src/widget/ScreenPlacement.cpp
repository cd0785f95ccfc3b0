/*
 * Connects Qt's screen list and the widget's stored settings to the placement rules of
 * Placement.h. The screen queries read the primary screen's logical dpi and geometry, and use 15
 * twips per pixel when there is no screen or no usable dpi. screenRects builds the monitor list
 * with the primary screen first. mainScreen and placeOnNewMonitors both go through placeFrom,
 * which stores the current monitors in placedOnMonitors before placing, so monitorLayoutChanged
 * compares against the layout of the last placement.
 */
#include "widget/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include "common/NumberText.h"
#include "common/Procedure.h"
#include "common/RuntimeError.h"
#include "settings/Globals.h"
#include "settings/IniFile.h"
#include "settings/SettingsRecord.h"
#include "widget/Placement.h"
#include "widget/WidgetGlobals.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"

namespace orvo {

namespace {

// Fallback for a missing primary screen or a dpi that is not positive; it equals twipsPerPixel at
// 96 dpi.
constexpr float kRuntimeTwipsPerPixel = 15;

// The monitors the widget was last placed on.
std::vector<MonitorRect>& placedOnMonitors() {
    // Function-local static that starts empty; monitorRects raises rather than return an empty
    // list, so monitorLayoutChanged reports a change until placeFrom has run once.
    static std::vector<MonitorRect> monitors;
    return monitors;
}

WidgetForm& planetWindow() {
    // Raises object-not-set instead of dereferencing before the host or its planet window exists.
    if (!gblWidgetHost || !gblWidgetHost->planetForm) raiseError(kErrObjectNotSet);
    return *gblWidgetHost->planetForm;
}

float twipsFromScreen(bool horizontal) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return kRuntimeTwipsPerPixel;
    // Logical dpi: 96 gives 15 twips per pixel, 144 gives 10.
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? static_cast<float>(twipsPerPixel(dpi)) : kRuntimeTwipsPerPixel;
}

// The screens' areas, the primary screen first: the whole screen or its work area.
std::vector<MonitorRect> screenRects(bool workArea) {
    std::vector<MonitorRect> monitors;
    QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        // removeAll then prepend puts the primary first and keeps the others in the window
        // system's order; monitorFor takes the first of equally near monitors, so the primary wins
        // such ties.
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    for (const QScreen* screen : screens) {
        // The skip tests geometry() even when the work area is wanted, so workAreaRects and
        // monitorRects keep the same length and order.
        if (screen->geometry().isEmpty()) continue;
        const QRect area = workArea ? screen->availableGeometry() : screen->geometry();
        monitors.push_back({area.x(), area.y(), area.width(), area.height()});
    }
    // An empty list would break monitorFor's requirement of at least one monitor.
    if (monitors.empty()) raiseError(kErrObjectNotSet);
    return monitors;
}

}  // namespace

float fTwipsPerPixelX() {
    float twips = kRuntimeTwipsPerPixel;
    // twips holds the 15 fallback until twipsFromScreen assigns it.
    Procedure{"fTwipsPerPixelX", kModule2}.run([&] { twips = twipsFromScreen(true); });
    return twips;
}

float fTwipsPerPixelY() {
    float twips = kRuntimeTwipsPerPixel;
    Procedure{"fTwipsPerPixelY", kModule2}.run([&] { twips = twipsFromScreen(false); });
    return twips;
}

void readScreenPixels(int& width, int& height) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // On this error width and height are left untouched.
    if (!screen) raiseError(kErrObjectNotSet);
    width = screen->geometry().width();
    height = screen->geometry().height();
}

std::vector<MonitorRect> monitorRects() {
    return screenRects(false);
}

std::vector<MonitorRect> workAreaRects() {
    return screenRects(true);
}

MonitorRect widgetMonitor() {
    const std::vector<MonitorRect> monitors = monitorRects();
    // Without a planet window the primary monitor, first in the list, stands in.
    if (!gblWidgetHost || !gblWidgetHost->planetForm) return monitors.front();
    const WidgetForm& window = *gblWidgetHost->planetForm;
    // A corner that lies on no monitor, e.g. left of all of them, maps to the nearest one.
    return monitors[monitorFor(window.Left(), window.Top(), monitors)];
}

bool monitorLayoutChanged() {
    return monitorRects() != placedOnMonitors();
}

void determineScreenDimensions() {
    Procedure{"determineScreenDimensions", kModule1}.run([] {
        gblScreenTwipsPerPixelX = toInt32(fTwipsPerPixelX());
        gblScreenTwipsPerPixelY = toInt32(fTwipsPerPixelY());
        int width = 0, height = 0;
        readScreenPixels(width, height);
        gblScreenHeightPixels = height;
        gblScreenWidthPixels = width;
        // For example, 1080 pixels at 15 twips per pixel gives 16200 twips.
        gblScreenHeightTwips = checkedMul32(gblScreenHeightPixels, gblScreenTwipsPerPixelY);
        gblScreenWidthTwips = checkedMul32(gblScreenWidthPixels, gblScreenTwipsPerPixelX);
        // The Old sizes start equal to the size just read.
        gblOldScreenHeightPixels = gblScreenHeightPixels;
        gblOldScreenWidthPixels = gblScreenWidthPixels;
    });
}

void makeVisibleFormElements() {
    Procedure proc{"makeVisibleFormElements", kModule1};
    proc.step([] {
        // val turns the stored text into a number; the position is set before Show so the window
        // appears there.
        planetWindow().setLeft(
            val(fGetINISetting(gblSettingsSection, "maximiseFormX", gblSettingsFile)));
    });
    proc.step([] {
        planetWindow().setTop(
            val(fGetINISetting(gblSettingsSection, "maximiseFormY", gblSettingsFile)));
    });
    proc.step([] { planetWindow().Show(0, nullptr); });
}

namespace {

// The placement rules from a position of the window, with their effects on the
// orientation, the hiding and the percentages; gives where the window goes.
Position placeFrom(Position from) {
    // Built from the current globals on every call, so a changed preference applies at the next
    // placement.
    const PlacementRules rules{gblWidgetLandscape, gblLandscapeHoffset, gblLandscapeYoffset,
                               gblWidgetPortrait,  gblPortraitHoffset,  gblPortraitYoffset,
                               gblAspectHidden,    gblWidgetPosition};
    // The same snapshot is both the monitor list used for this placement and the reference for
    // monitorLayoutChanged.
    placedOnMonitors() = monitorRects();
    const Placement placement = placeOnMonitors(from.left, from.top, placedOnMonitors(), rules);
    gblScreenOrientation = placement.orientation;
    // A false hideWidget does not restore the opacity here.
    if (placement.hideWidget) planetWidget().setOpacity(0);
    // The percentages are written only when the placement produced them.
    if (placement.hLocationPerc) gblHLocationPercPrefValue = *placement.hLocationPerc;
    if (placement.vLocationPerc) gblVLocationPercPrefValue = *placement.vLocationPerc;
    return {placement.left, placement.top};
}

void moveIfElsewhere(WidgetForm& window, Position to) {
    // Exact comparison of doubles; Move runs only when a coordinate differs.
    if (to.left != window.Left() || to.top != window.Top()) window.Move(to.left, to.top);
}

}  // namespace

void mainScreen() {
    Procedure{"mainScreen", kModule1}.run([] {
        WidgetForm& window = planetWindow();
        moveIfElsewhere(window, placeFrom({window.Left(), window.Top()}));
    });
}

void placeOnNewMonitors() {
    Procedure{"placeOnNewMonitors", kModule1}.run([] {
        WidgetForm& window = planetWindow();
        // Starts from the stored user position rather than the window's current one, so a window
        // pushed aside earlier goes back to the user's place when its monitor returns; the stored
        // values are never rewritten here.
        const Position userPlace{val(gblMaximiseFormX), val(gblMaximiseFormY)};
        Position placed = placeFrom(userPlace);
        const std::vector<MonitorRect>& monitors = placedOnMonitors();
        // The test uses the user's place, not the position after pulling back.
        if (!onAnyMonitor(userPlace.left, userPlace.top, monitors)) {
            // Its monitor went away: the planet comes whole onto the nearest one.
            const WidgetBase& planet = planetWidget().Widget();
            // contentRegion is in the widget's coordinates; moving it by the widget's top-left
            // gives window pixels, which bringContentOnto expects.
            const QRect drawn =
                planet.contentRegion().boundingRect().translated(planet.geometry().topLeft());
            // The target monitor is chosen by the pulled-back position.
            placed = bringContentOnto(placed, {drawn.x(), drawn.y(), drawn.width(), drawn.height()},
                                      monitors[monitorFor(placed.left, placed.top, monitors)]);
        }
        moveIfElsewhere(window, placed);
    });
}

}  // namespace orvo
