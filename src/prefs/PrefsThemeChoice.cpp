/*
 * Chooses the light or dark shade for the preferences window, either by hand from the menu or
 * automatically from the system's button-face colour. `setThemeShade` is the common end: it
 * paints, keeps the Light and Dark checks in step, shows the matching tab pictures and writes
 * `gblSkinTheme` to the settings file. In automatic mode `themeTimer_` polls the button-face
 * colour and calls `setThemeColour` when it differs from the stored one.
 */
#include "prefs/PrefsThemeChoice.h"

#include <QWidget>
#include <utility>

#include "common/MessageBox.h"
#include "common/Procedure.h"
#include "common/SystemTheme.h"
#include "prefs/PrefsShade.h"
#include "prefs/PrefsUnit.h"
#include "prefs/ThemeRules.h"
#include "runtime/MenuModel.h"
#include "settings/Globals.h"
#include "settings/IniFile.h"
#include "settings/SettingsRecord.h"

namespace orvo {

namespace {

// Ten seconds between checks of the system colour.
constexpr int kThemeIntervalMs = 10000;

}  // namespace

PrefsThemeChoice::PrefsThemeChoice(QWidget& window, PrefsControls& controls, MenuModel& menu,
                                   std::function<void(bool dark)> showTabPictures)
    : window_(window),
      controls_(controls),
      menu_(menu),
      showTabPictures_(std::move(showTabPictures)),
      themeTimer_(&window, kThemeIntervalMs, false, [this] { themeTimer_Timer(); }) {}

bool PrefsThemeChoice::isDark() const {
    // The dark state is read back from the menu check that `setThemeShade` sets.
    return menu_.entry("mnuDark").checked;
}

void PrefsThemeChoice::setThemeShade(std::int16_t red, std::int16_t green, std::int16_t blue) {
    // A control that refuses its colour does not stop the others or the write.
    Procedure proc{"setThemeShade", kPrefsUnit};
    // The paint steps share `proc` with the steps below, so a control that fails is reported and
    // the menu update and settings write still run.
    PrefsShade(window_, controls_).paint(QColor(red, green, blue), proc);
    proc.step([&] {
        // Only the red component decides whether the shade counts as dark.
        const bool dark = isDarkShade(red);
        menu_.entry("mnuLight").checked = !dark;
        menu_.entry("mnuDark").checked = dark;
        showTabPictures_(dark);
    });
    proc.step(
        [&] { sPutINISetting(gblSettingsSection, "skinTheme", gblSkinTheme, gblSettingsFile); });
}

void PrefsThemeChoice::setModernThemeColours() {
    Procedure{"setModernThemeColours", kPrefsUnit}.run([&] {
        // The classic button-face colour gets the dark shade; any other colour gets the light one.
        if (systemThemeService().buttonFaceColour() == kClassicButtonFace) {
            setThemeShade(kDarkShade.red, kDarkShade.green, kDarkShade.blue);
            gblSkinTheme = "dark";
        } else {
            setThemeShade(kLightShade.red, kLightShade.green, kLightShade.blue);
            gblSkinTheme = "light";
        }
    });
}

void PrefsThemeChoice::setThemeColour() {
    Procedure{"setThemeColour", kPrefsUnit}.run([&] {
        // With no active system theme, the dark shade is used and its menu caption shows as
        // enabled.
        if (!systemThemeService().isThemeActive()) {
            setThemeShade(kDarkShade.red, kDarkShade.green, kDarkShade.blue);
            gblSkinTheme = "dark";
            menu_.entry("mnuDark").caption = kDarkEnabled;
            menu_.entry("mnuLight").caption = kLightEnable;
        } else {
            setModernThemeColours();
            menu_.entry("mnuDark").caption = kDarkEnable;
            menu_.entry("mnuLight").caption = kLightEnabled;
        }
        // The colour stored here is what `themeTimer_Timer` compares against, so one change of the
        // system colour leads to one repaint.
        gblStoredButtonFaceColour =
            static_cast<std::int32_t>(systemThemeService().buttonFaceColour());
    });
}

void PrefsThemeChoice::themeTimer_Timer() {
    Procedure{"themeTimer_Timer", kPrefsUnit}.run([&] {
        const auto face = static_cast<std::int32_t>(systemThemeService().buttonFaceColour());
        // An unchanged colour leaves the window as it is.
        if (face != gblStoredButtonFaceColour) setThemeColour();
    });
}

void PrefsThemeChoice::adjustPrefsTheme() {
    Procedure{"adjustPrefsTheme", kPrefsUnit}.run([&] {
        // Any value other than "dark" gives the light shade, including an empty one.
        if (gblSkinTheme == "dark")
            setThemeShade(kDarkShade.red, kDarkShade.green, kDarkShade.blue);
        else
            setThemeShade(kLightShade.red, kLightShade.green, kLightShade.blue);
    });
}

void PrefsThemeChoice::mnuDark_Click() {
    Procedure{"mnuDark_Click", kPrefsUnit}.run([&] {
        menu_.entry("mnuAuto").caption = kAutoDisabled;
        menu_.entry("mnuAuto").checked = false;
        menu_.entry("mnuDark").caption = kDarkEnabled;
        menu_.entry("mnuLight").caption = kLightEnable;
        // Choosing a shade by hand switches automatic selection off, so the timer cannot override
        // the choice.
        themeTimer_.setEnabled(false);
        gblSkinTheme = "dark";
        setThemeShade(kDarkShade.red, kDarkShade.green, kDarkShade.blue);
    });
}

void PrefsThemeChoice::mnuLight_Click() {
    Procedure{"mnuLight_Click", kPrefsUnit}.run([&] {
        menu_.entry("mnuAuto").caption = kAutoDisabled;
        menu_.entry("mnuAuto").checked = false;
        menu_.entry("mnuDark").caption = kDarkEnable;
        menu_.entry("mnuLight").caption = kLightEnabled;
        themeTimer_.setEnabled(false);
        gblSkinTheme = "light";
        setThemeShade(kLightShade.red, kLightShade.green, kLightShade.blue);
    });
}

void PrefsThemeChoice::mnuAuto_Click() {
    Procedure{"mnuAuto_Click", kPrefsUnit}.run([&] {
        MenuEntry& automatic = menu_.entry("mnuAuto");
        // Toggles automatic selection. Switching it on applies the system's shade at once rather
        // than at the first tick.
        if (themeTimer_.Enabled()) {
            msgBox("Automatic Theme Selection is now Disabled");
            automatic.caption = kAutoDisabled;
            automatic.checked = false;
            themeTimer_.setEnabled(false);
        } else {
            msgBox(
                "Auto Theme Selection Enabled. If the o/s theme changes the utility should "
                "automatically skin the utility to suit the theme.");
            automatic.caption = kAutoEnabled;
            automatic.checked = true;
            themeTimer_.setEnabled(true);
            setThemeColour();
        }
    });
}

}  // namespace orvo
