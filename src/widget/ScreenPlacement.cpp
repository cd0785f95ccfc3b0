#include "widget/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/Globals.h"
#include "common/NumberText.h"
#include "common/Procedure.h"
#include "common/RuntimeError.h"
#include "settings/IniFile.h"
#include "settings/SettingsRecord.h"
#include "widget/Placement.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"

namespace orvo {

namespace {

constexpr float kRuntimeTwipsPerPixel = 15;

WidgetForm& planetWindow() {
    if (!gblWidgetHost || !gblWidgetHost->planetForm) raiseError(kErrObjectNotSet);
    return *gblWidgetHost->planetForm;
}

float twipsFromScreen(bool horizontal) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return kRuntimeTwipsPerPixel;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? static_cast<float>(twipsPerPixel(dpi)) : kRuntimeTwipsPerPixel;
}

}  // namespace

float fTwipsPerPixelX() {
    float twips = kRuntimeTwipsPerPixel;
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
    if (!screen) raiseError(kErrObjectNotSet);
    width = screen->geometry().width();
    height = screen->geometry().height();
}

void determineScreenDimensions() {
    Procedure{"determineScreenDimensions", kModule1}.run([] {
        gblScreenTwipsPerPixelX = toInt32(fTwipsPerPixelX());
        gblScreenTwipsPerPixelY = toInt32(fTwipsPerPixelY());
        int width = 0, height = 0;
        readScreenPixels(width, height);
        gblScreenHeightPixels = height;
        gblScreenWidthPixels = width;
        gblScreenHeightTwips = checkedMul32(gblScreenHeightPixels, gblScreenTwipsPerPixelY);
        gblScreenWidthTwips = checkedMul32(gblScreenWidthPixels, gblScreenTwipsPerPixelX);
        gblOldScreenHeightPixels = gblScreenHeightPixels;
        gblOldScreenWidthPixels = gblScreenWidthPixels;
    });
}

void makeVisibleFormElements() {
    Procedure proc{"makeVisibleFormElements", kModule1};
    proc.step([] {
        planetWindow().setLeft(
            val(fGetINISetting(gblSettingsSection, "maximiseFormX", gblSettingsFile)));
    });
    proc.step([] {
        planetWindow().setTop(
            val(fGetINISetting(gblSettingsSection, "maximiseFormY", gblSettingsFile)));
    });
    proc.step([] { planetWindow().Show(0, nullptr); });
}

void mainScreen() {
    Procedure{"mainScreen", kModule1}.run([] {
        WidgetForm& window = planetWindow();
        const PlacementRules rules{gblWidgetLandscape, gblLandscapeHoffset, gblLandscapeYoffset,
                                   gblWidgetPortrait,  gblPortraitHoffset,  gblPortraitYoffset,
                                   gblAspectHidden,    gblWidgetPosition};
        const Placement placement = placeOnScreen(window.Left(), window.Top(), gblScreenWidthPixels,
                                                  gblScreenHeightPixels, rules);
        gblScreenOrientation = placement.orientation;
        if (placement.hideWidget) planetWidget().setOpacity(0);
        if (placement.left != window.Left() || placement.top != window.Top()) {
            window.Move(placement.left, placement.top);
        }
        if (placement.hLocationPerc) gblHLocationPercPrefValue = *placement.hLocationPerc;
        if (placement.vLocationPerc) gblVLocationPercPrefValue = *placement.vLocationPerc;
    });
}

}  // namespace orvo
