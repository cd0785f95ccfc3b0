/*
 * Carries out the right-click menu's commands. Most handlers run their body in a Procedure under
 * the unit "menuForm", so an error becomes a report such as "Error 9 (Subscript out of range) in
 * procedure mnuSwitchOff_Click of Form menuForm" and the handler returns normally. mnuCoffee_Click
 * and mnuSupport_Click call their event procedures directly. The switch, lock and hide commands
 * keep three things in step: the check marks in the menu model, a "0"/"1" text flag in the
 * settings globals, and that flag written to the settings file.
 */
#include "menu/MenuCommands.h"

#include <string>

#include "common/AppCommands.h"
#include "common/FileChecks.h"
#include "common/Links.h"
#include "common/MessageBox.h"
#include "common/Procedure.h"
#include "common/Shell.h"
#include "menu/Sounds.h"
#include "menu/helpForm.h"
#include "menu/menuForm.h"
#include "platform/Platform.h"
#include "prefs/PrefsForm.h"
#include "settings/Globals.h"
#include "settings/IniFile.h"
#include "settings/SettingsRecord.h"
#include "widget/ScreenPlacement.h"
#include "widget/WidgetGlobals.h"
#include "widget/cwAbout.h"
#include "widget/cwPlanet.h"
#include "widget/frmTimer.h"

namespace orvo {

namespace {

constexpr Unit kUnit{UnitKind::Form, "menuForm"};
constexpr int kShowNormal = 1;
// ShellExecute results of 32 or less mean the request was not handed over.
constexpr int kShellFailed = 32;
const char* const kConfirmationTitle = "planet Widget Confirmation Message";

MenuEntry& menuEntry(const char* name) {
    // Searches the whole menu tree. An unknown name raises error 9, which the calling handler's
    // Procedure reports.
    return menuFormInstance().menu.entry(name);
}

// Opens an existing file or folder with the desktop, saying so when that fails; for
// one that is not there, explains the problem instead.
void openOrComplain(bool exists, const std::string& path, const char* failed, const char* missing) {
    if (!exists) {
        msgBox(missing + path + " It doesn't seem to have a valid working directory set.",
               MsgButtons::Ok, MsgIcon::Exclamation, kConfirmationTitle);
    } else if (ShellExecute("open", path, "", "", kShowNormal) <= kShellFailed) {
        msgBox(failed);
    }
}

}  // namespace

void mnuAbout_Click() {
    Procedure{"mnuAbout_Click", kUnit}.run([] { aboutClickEvent(); });
}

void mnuProgramPreferences_Click() {
    // Uses step rather than run. With a single statement in the body the outcome is the same: an
    // error is reported and the handler returns.
    Procedure{"mnuProgramPreferences_Click", kUnit}.step([] { makeProgramPreferencesAvailable(); });
}

void mnuCoffee_Click() {
    mnuCoffee_ClickEvent();
}

void mnuWidgets_Click() {
    Procedure{"mnuWidgets_Click", kUnit}.run([] {
        openWebPage(
            "Visiting the page of our other widgets - this button opens a browser window "
            "and connects to our gallery where you can see and download the other "
            "widgets. Proceed?",
            kOtherWidgetsPage);
    });
}

void mnuSupport_Click() {
    mnuSupport_ClickEvent();
}

void mnuHelpSplash_Click() {
    Procedure{"mnuHelpSplash_Click", kUnit}.run([] {
        playSound("till.wav");
        helpForm& help = helpFormInstance();
        // Centred on the widget's monitor.
        const MonitorRect monitor = widgetMonitor();
        // Takes the monitor's centre in twips and subtracts half the window's size. For a monitor
        // at top 0 and 1080 pixels high, 15 twips per pixel and a window 6,000 twips high, (0 +
        // 540) × 15 − 3,000 = 5,100 twips, which setTopTwips turns into pixel 340.
        help.setTopTwips((monitor.top + monitor.height / 2.0) * gblScreenTwipsPerPixelY -
                         help.heightTwips() / 2);
        help.setLeftTwips((monitor.left + monitor.width / 2.0) * gblScreenTwipsPerPixelX -
                          help.widthTwips() / 2);
        // Shown first, then restored if it had been left minimized, which WindowState reports as
        // 1.
        help.Show();
        if (help.WindowState() == 1) help.setWindowState(0);
    });
}

void mnuHelpHTM_Click() {
    Procedure{"mnuHelpHTM_Click", kUnit}.run([] {
        const std::string file =
            platform::resolvePath(platform::programFolder() + "\\help\\Help.chm");
        // Only Help.chm's presence is checked; helpDocument may then choose the html pages beside
        // it. The shell's result is not checked.
        if (fFExists(file)) {
            ShellExecute("Open", helpDocument(file), "", platform::programFolder(), kShowNormal);
        } else {
            msgBox("The help file - planet.html.html- is missing from the help folder.");
        }
    });
}

void mnuAppFolder_Click() {
    Procedure{"mnuAppFolder_Click", kUnit}.run([] {
        const std::string folder = platform::programFolder();
        openOrComplain(fDirExists(folder), folder, "Attempt to open folder failed.",
                       "Having a bit of a problem opening a folder for this widget - ");
    });
}

void menuRestart_Click() {
    Procedure{"menuRestart_Click", kUnit}.run([] { app::reloadWidget(); });
}

void mnuEditWidget_Click() {
    Procedure{"mnuEditWidget_Click", kUnit}.run([] {
        openOrComplain(fFExists(gblDefaultEditor), gblDefaultEditor,
                       "Attempt to open the IDE for this widget failed.",
                       "Having a bit of a problem opening an IDE for this widgt - ");
    });
}

void mnuSwitchOff_Click() {
    Procedure{"mnuSwitchOff_Click", kUnit}.run([] {
        // The two function entries are kept opposite, so after either command exactly one of them
        // is checked.
        menuEntry("mnuSwitchOff").checked = true;
        menuEntry("mnuTurnFunctionsOn").checked = false;
        gblGaugeFunctions = "0";
        sPutINISetting(gblSettingsSection, "gaugeFunctions", gblGaugeFunctions, gblSettingsFile);
    });
}

void mnuTurnFunctionsOn_Click() {
    Procedure{"mnuTurnFunctionsOn_Click", kUnit}.run([] {
        playSound("ting.wav");
        menuEntry("mnuSwitchOff").checked = false;
        menuEntry("mnuTurnFunctionsOn").checked = true;
        gblGaugeFunctions = "1";
        sPutINISetting(gblSettingsSection, "gaugeFunctions", gblGaugeFunctions, gblSettingsFile);
    });
}

void mnuLockWidget_Click() {
    Procedure{"mnuLockWidget_Click", kUnit}.run([] {
        playSound("lock.wav");
        // Any value other than "1", including an empty one, counts as unlocked, so the click
        // locks.
        if (gblPreventDragging != "1") {
            menuEntry("mnuLockWidget").checked = true;
            planetWidget().setLocked(true);
            gblPreventDragging = "1";
        } else {
            menuEntry("mnuLockWidget").checked = false;
            gblPreventDragging = "0";
            planetWidget().setLocked(false);
        }
        // Written after either branch, so the file holds the state just chosen.
        sPutINISetting(gblSettingsSection, "preventDragging", gblPreventDragging, gblSettingsFile);
    });
}

void mnuHideWidget_Click() {
    Procedure{"mnuHideWidget_Click", kUnit}.run([] {
        // The menu has no check mark for this state, and this file only ever sets the flag to "1".
        planetWidget().setHidden(true);
        timerForm().revealWidgetTimer().setEnabled(true);
        gblWidgetHidden = "1";
        sPutINISetting(gblSettingsSection, "widgetHidden", gblWidgetHidden, gblSettingsFile);
    });
}

void mnuQuit_Click() {
    Procedure{"mnuQuit_Click", kUnit}.run([] { app::unloadWidget(); });
}

}  // namespace orvo
