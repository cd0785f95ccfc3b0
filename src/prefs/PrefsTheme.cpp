// The light and dark shades of the preferences window and its tab pictures.

#include "common/FileChecks.h"
#include "common/MessageBox.h"
#include "common/Procedure.h"
#include "common/SystemTheme.h"
#include "platform/Platform.h"
#include "prefs/ImageControl.h"
#include "prefs/PrefsShade.h"
#include "prefs/PrefsUnit.h"
#include "prefs/ThemeRules.h"
#include "prefs/planetPrefs.h"
#include "settings/Globals.h"
#include "settings/IniFile.h"
#include "settings/SettingsRecord.h"

namespace orvo {

namespace {

// The tabs in the order their pictures are loaded.
constexpr const char* kPictureOrder[] = {"config",      "general", "position", "fonts",
                                         "development", "sounds",  "window",   "about"};

}  // namespace

void planetPrefs::setThemeShade(std::int16_t red, std::int16_t green, std::int16_t blue) {
    // A control that refuses its colour does not stop the others or the write.
    Procedure proc{"setThemeShade", kPrefsUnit};
    PrefsShade(*this, *controls_).paint(QColor(red, green, blue), proc);
    proc.step([&] {
        const bool dark = isDarkShade(red);
        menu_.entry("mnuLight").checked = !dark;
        menu_.entry("mnuDark").checked = dark;
        if (dark)
            setIconImagesDark();
        else
            setIconImagesLight();
    });
    proc.step(
        [&] { sPutINISetting(gblSettingsSection, "skinTheme", gblSkinTheme, gblSettingsFile); });
}

void planetPrefs::setIconImages(bool dark) {
    const std::string folder = platform::programFolder() + "\\resources\\images";
    auto load = [&](std::string_view name, const std::string& file) {
        const std::string path = platform::resolvePath(file);
        // A missing picture leaves the control as it was.
        if (fFExists(path)) image(name).loadPicture(path);
    };
    for (const char* key : kPictureOrder) {
        const TabDesign& tab = *tabByKey(key);
        load(tab.normalPicture, tabPictureFile(folder, tab.pictureStem, dark, tabIconResolution));
    }
    for (const char* key : kPictureOrder) {
        const TabDesign& tab = *tabByKey(key);
        load(tab.clickedPicture, clickedTabPictureFile(folder, tab.pictureStem, dark));
    }
}

void planetPrefs::setIconImagesDark() {
    Procedure{"setIconImagesDark", kPrefsUnit}.run([&] { setIconImages(true); });
}

void planetPrefs::setIconImagesLight() {
    Procedure{"setIconImagesLight", kPrefsUnit}.run([&] { setIconImages(false); });
}

void planetPrefs::setModernThemeColours() {
    Procedure{"setModernThemeColours", kPrefsUnit}.run([&] {
        if (systemThemeService().buttonFaceColour() == kClassicButtonFace) {
            setThemeShade(kDarkShade.red, kDarkShade.green, kDarkShade.blue);
            gblSkinTheme = "dark";
        } else {
            setThemeShade(kLightShade.red, kLightShade.green, kLightShade.blue);
            gblSkinTheme = "light";
        }
    });
}

void planetPrefs::setThemeColour() {
    Procedure{"setThemeColour", kPrefsUnit}.run([&] {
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
        gblStoredButtonFaceColour =
            static_cast<std::int32_t>(systemThemeService().buttonFaceColour());
    });
}

void planetPrefs::themeTimer_Timer() {
    Procedure{"themeTimer_Timer", kPrefsUnit}.run([&] {
        const auto face = static_cast<std::int32_t>(systemThemeService().buttonFaceColour());
        if (face != gblStoredButtonFaceColour) setThemeColour();
    });
}

void planetPrefs::adjustPrefsTheme() {
    Procedure{"adjustPrefsTheme", kPrefsUnit}.run([&] {
        if (gblSkinTheme == "dark")
            setThemeShade(kDarkShade.red, kDarkShade.green, kDarkShade.blue);
        else
            setThemeShade(kLightShade.red, kLightShade.green, kLightShade.blue);
    });
}

void planetPrefs::mnuDark_Click() {
    Procedure{"mnuDark_Click", kPrefsUnit}.run([&] {
        menu_.entry("mnuAuto").caption = kAutoDisabled;
        menu_.entry("mnuAuto").checked = false;
        menu_.entry("mnuDark").caption = kDarkEnabled;
        menu_.entry("mnuLight").caption = kLightEnable;
        themeTimer().setEnabled(false);
        gblSkinTheme = "dark";
        setThemeShade(kDarkShade.red, kDarkShade.green, kDarkShade.blue);
    });
}

void planetPrefs::mnuLight_Click() {
    Procedure{"mnuLight_Click", kPrefsUnit}.run([&] {
        menu_.entry("mnuAuto").caption = kAutoDisabled;
        menu_.entry("mnuAuto").checked = false;
        menu_.entry("mnuDark").caption = kDarkEnable;
        menu_.entry("mnuLight").caption = kLightEnabled;
        themeTimer().setEnabled(false);
        gblSkinTheme = "light";
        setThemeShade(kLightShade.red, kLightShade.green, kLightShade.blue);
    });
}

void planetPrefs::mnuAuto_Click() {
    Procedure{"mnuAuto_Click", kPrefsUnit}.run([&] {
        MenuEntry& automatic = menu_.entry("mnuAuto");
        if (themeTimer().Enabled()) {
            msgBox("Automatic Theme Selection is now Disabled");
            automatic.caption = kAutoDisabled;
            automatic.checked = false;
            themeTimer().setEnabled(false);
        } else {
            msgBox(
                "Auto Theme Selection Enabled. If the o/s theme changes the utility should "
                "automatically skin the utility to suit the theme.");
            automatic.caption = kAutoEnabled;
            automatic.checked = true;
            themeTimer().setEnabled(true);
            setThemeColour();
        }
    });
}

}  // namespace orvo
