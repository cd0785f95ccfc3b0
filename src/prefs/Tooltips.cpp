#include "prefs/Tooltips.h"

#include "app/Globals.h"
#include "common/NumberText.h"
#include "common/Procedure.h"
#include "settings/SettingsRecord.h"
#include "widget/cwPlanet.h"

namespace orvo {

void setMainTooltips() {
    Procedure{"setMainTooltips", kModTooltips}.run([] {
        planetWidget().Widget().ToolTip =
            gblEnableTooltips == "1" ? "Use CTRL+mouse scrollwheel up/down to resize." : "";
        ChangeToolTipWidgetDefaultSettings(sharedToolTipWidget());
    });
}

void ChangeToolTipWidgetDefaultSettings(ToolTipWidget& widget) {
    Procedure{"ChangeToolTipWidgetDefaultSettings", kModTooltips}.run([&] {
        widget.FontName = gblPrefsFont;
        widget.FontSize = static_cast<float>(val(gblPrefsFontSize));
    });
}

namespace {

// The balloon of each page frame: the setting that gates it, its title and text.
struct FrameBalloon {
    const char* frame;
    const std::string* gate;
    const char* title;
    const char* text;
};

const char* const kAboutText =
    "The About tab tells you all about this program: who made it, its version and how it came "
    "to be.";
const char* const kConfigText =
    "The configuration panel is the location for optional configuration items. These items "
    "change how planet operates, configure them to suit your needs and your mode of operation.";
const char* const kDevelopmentText =
    "This tab contains elements that will assist in debugging and developing this program "
    "further. ";
const char* const kFontsText =
    "This tab allows you to set a specific font for the preferences only as there are no "
    "textual elements in the main program. We suggest Centurion Light SF at 8pt, which you "
    "will find bundled in the gblPl program folder. Choose a small 8pt font for each.";
const char* const kGeneralText =
    "The General Panel contains the most important user-configurable items required for the "
    "program to operate correctly.";
const char* const kPositionText =
    "This tab allows you to determine the X and Y positioning of your widget in landscape and "
    "portrait screen modes. Best left well alone unless you use Windows on a tablet.";
const char* const kSoundsText =
    "The sound panel allows you to configure the sounds that occur within gblPl. Some of the "
    "animations have associated sounds, you can control these here..";
const char* const kWindowTitle = "Help on the Window Tab's Quirk Modes";
const char* const kWindowText =
    "The opacity slider sets how much of the desktop shows through the planet, and the window "
    "level keeps the widget below all other windows, among them or on top of them. Hiding "
    "takes the widget off the screen for the time you choose.";

const FrameBalloon* frameBalloon(const std::string& frame) {
    static const FrameBalloon balloons[] = {
        {"fraAbout", &gblEnableTooltips, "Help on the About Tab", kAboutText},
        {"fraConfig", &gblEnableTooltips, "Help on Configuration", kConfigText},
        {"fraConfigInner", &gblEnableTooltips, "Help on Configuration", kConfigText},
        {"fraDevelopment", &gblEnableBalloonTooltips, "Help on the Development Tab",
         kDevelopmentText},
        {"fraDevelopmentInner", &gblEnableBalloonTooltips, "Help on the Development Tab",
         kDevelopmentText},
        {"fraFonts", &gblEnableBalloonTooltips, "Help on Setting the Fonts", kFontsText},
        {"fraFontsInner", &gblEnableBalloonTooltips, "Help on Setting the Fonts", kFontsText},
        {"fraGeneral", &gblEnableBalloonTooltips, "Help on Essential Configuration", kGeneralText},
        {"fraGeneralInner", &gblEnableBalloonTooltips, "Help on Essential Configuration",
         kGeneralText},
        {"fraPosition", &gblEnableTooltips, "Help on Tablet Positioning", kPositionText},
        {"fraPositionInner", &gblEnableBalloonTooltips, "Help on Tablet Positioning",
         kPositionText},
        {"fraSounds", &gblEnableTooltips, "Help on Configuring Sounds", kSoundsText},
        {"fraSoundsInner", &gblEnableTooltips, "Help on Configuring Sounds", kSoundsText},
        {"fraWindow", &gblEnableTooltips, kWindowTitle, kWindowText},
        {"fraWindowInner", &gblEnableTooltips, kWindowTitle, kWindowText},
    };
    for (const FrameBalloon& balloon : balloons) {
        if (frame == balloon.frame) return &balloon;
    }
    return nullptr;
}

}  // namespace

void setPrefsTooltips() {
    Procedure{"setPrefsTooltips", kModTooltips}.run([] {
        // The hover texts of the preferences window come with its balloons.
    });
}

void CreateToolTip(QWidget* /*control*/, const std::string& /*text*/, int /*icon*/,
                   const std::string& /*title*/, int /*textColour*/, int /*backColour*/,
                   bool /*centred*/, bool /*balloon*/, int /*wrapWidth*/, int /*initialDelay*/,
                   int /*visibleTime*/) {
    Procedure{"CreateToolTip", kModTooltips}.run([] {
        // The balloon window itself is still to be drawn.
    });
}

void DestroyToolTip() {
    Procedure{"DestroyToolTip", kModTooltips}.run([] {});
}

void showFrameBalloon(QWidget& frame, const std::string& frameName) {
    const FrameBalloon* balloon = frameBalloon(frameName);
    if (!balloon || *balloon->gate != "1") return;
    CreateToolTip(&frame, balloon->text, 1, balloon->title, -1, -1, false, true, 50, 600, 7500);
}

}  // namespace orvo
