// The light and dark shades of the preferences window and its tab pictures.
#include <QAbstractItemView>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/FileChecks.h"
#include "common/MessageBox.h"
#include "common/Procedure.h"
#include "common/SystemTheme.h"
#include "platform/Platform.h"
#include "prefs/ImageControl.h"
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

const QColor kFieldColour(Qt::white);

void setBackground(QWidget& control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = control.palette();
    palette.setColor(role, colour);
    control.setPalette(palette);
}

}  // namespace

void planetPrefs::setThemeShade(std::int16_t red, std::int16_t green, std::int16_t blue) {
    // A control that refuses its colour does not stop the others or the write.
    Procedure proc{"setThemeShade", kPrefsUnit};
    const QColor colour(red, green, blue);
    proc.step([&] {
        setBackground(*this, QPalette::Window, colour);
        setAutoFillBackground(true);
    });
    for (QWidget* widget : controls_->all()) {
        proc.step([&] {
            switch (controls_->kind(*widget)) {
                case ControlKind::CommandButton:
                    setBackground(*widget, QPalette::Button, colour);
                    // Button text stays dark on either shade, whatever the desktop's scheme.
                    setBackground(*widget, QPalette::ButtonText, Qt::black);
                    break;
                case ControlKind::CheckBox:
                case ControlKind::Label:
                    // Drawn over their frame, which has the same colour: they are not
                    // filled, so a frame's own shading shows through them evenly.
                    setBackground(*widget, widget->backgroundRole(), colour);
                    break;
                case ControlKind::Frame:
                    setBackground(*widget, QPalette::Window, colour);
                    widget->setAutoFillBackground(true);
                    break;
                case ControlKind::TextBox:
                case ControlKind::MultiLineText:
                    // Fields are white in either shade, as their dark text needs on any
                    // desktop, a dark one too.
                    setBackground(*widget, QPalette::Base, kFieldColour);
                    break;
                case ControlKind::ComboBox: {
                    // A closed list is drawn as a button; its open list is a field.
                    setBackground(*widget, QPalette::Button, colour);
                    QAbstractItemView& list = *static_cast<QComboBox*>(widget)->view();
                    setBackground(list, QPalette::Base, kFieldColour);
                    setBackground(list, QPalette::Text, widget->palette().color(QPalette::Text));
                    break;
                }
                default:
                    break;
            }
            if (controls_->kind(*widget) == ControlKind::CheckBox)
                setBackground(*widget, QPalette::Base, kFieldColour);  // the box of the tick
        });
    }
    proc.step([&] {
        const bool dark = isDarkShade(red);
        menu_.entry("mnuLight").checked = !dark;
        menu_.entry("mnuDark").checked = dark;
        if (dark)
            setIconImagesDark();
        else
            setIconImagesLight();
    });
    for (const char* name : {"sliGaugeSize", "sliOpacity"}) {
        proc.step([&] {
            setBackground(control(name), QPalette::Window, colour);
            setBackground(control(name), QPalette::Button, colour);  // the handle
            control(name).setAutoFillBackground(true);
        });
    }
    proc.step([&] { setBackground(control("txtAboutText"), QPalette::Base, colour); });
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
