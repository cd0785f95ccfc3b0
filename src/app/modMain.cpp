/*
 * Drives the widget's start-up. Main joins the command line into gblCommandLine, and main_routine
 * then installs the program-wide commands, resets the globals, reads and validates the settings
 * and builds the planet window on the first display. It goes on to apply the settings, handle an
 * unhide request, start the timers and enter the event loop. adjustMainControls pushes the
 * settings globals into the planet, its window and the right-click menu, and other parts reach it
 * through the installed command. Most steps run inside a Procedure tagged kModMain.
 */
#include "app/modMain.h"

#include "app/Lifecycle.h"
#include "common/AppCommands.h"
#include "common/NumberText.h"
#include "common/Procedure.h"
#include "common/RuntimeError.h"
#include "menu/menuForm.h"
#include "prefs/PrefsForm.h"
#include "prefs/Tooltips.h"
#include "runtime/Cairo.h"
#include "settings/Globals.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRecord.h"
#include "widget/Opacity.h"
#include "widget/ScreenPlacement.h"
#include "widget/WidgetGlobals.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"
#include "widget/frmTimer.h"

namespace orvo {

namespace {

// Raises kErrObjectNotSet instead of returning when the host or its planet form does not exist
// yet, so callers can use the reference directly.
WidgetForm& planetWindow() {
    if (!gblWidgetHost || !gblWidgetHost->planetForm) raiseError(kErrObjectNotSet);
    return *gblWidgetHost->planetForm;
}

// What the parts of the program below ask of it.
AppCommands programCommands() {
    // Each lambda forwards to the program-level function of the same name, so the widget, menu and
    // preferences reach them through app:: rather than through this module.
    return {.reloadWidget = [] { reloadWidget(); },
            .unloadWidget = [] { Form_Unload(); },
            .adjustMainControls = [] { adjustMainControls(); },
            .setWindowZordering = [] { setWindowZordering(); },
            .popUpMainMenu = [] { popUpMainMenu(); },
            .prefsIsVisible = [] { return prefsIsVisible(); }};
}

}  // namespace

int Main(int argc, char** argv) {
    Procedure{"Main", kModMain}.run([&] {
        std::string commandLine;
        // The arguments after the program path are joined by single spaces: "planet unhide" gives
        // "unhide", and no arguments give an empty text.
        for (int i = 1; i < argc; ++i) {
            if (i > 1) commandLine += ' ';
            commandLine += argv[i];
        }
        gblCommandLine = commandLine;
        main_routine();
    });
    return 0;
}

void main_routine() {
    Procedure{"main_routine", kModMain}.run([] {
        // Installed first, so that commands asked for during the start-up already reach the
        // program instead of doing nothing.
        installAppCommands(programCommands());
        const std::string commandLine = gblCommandLine;
        initialiseGlobalVars();
        addImagesToImageList();
        getToolSettingsFile();
        readSettingsFile(gblSettingsSection, gblSettingsFile);
        // Defaults first: the widget window is made with the level and taskbar button
        // it keeps.
        validateInputs();
        createFormOnCurrentDisplay();
        makeVisibleFormElements();
        determineScreenDimensions();
        adjustMainControls();
        mainScreen();
        // With "unhide" on the command line the process ends inside this call, so the first-run
        // handling, the timers and the event loop below never start.
        handleUnhideMode(commandLine);
        // Tested before checkFirstTime turns the flag to "false", so the preferences are offered
        // on the first run only.
        if (gblFirstTimeRun == "true") makeProgramPreferencesAvailable();
        checkFirstTime();
        configureTimers();
        loadPrefsFormAfterFirstFrame();
        CairoObject* cairo = Cairo();
        if (!cairo) raiseError(kErrObjectNotSet);
        // The loop is entered only when it is not already running, so a start-up run again from
        // inside it does not nest a second loop.
        if (!cairo->WidgetForms().IsRunning()) cairo->WidgetForms().EnterMessageLoop(false, true);
    });
}

void loadPrefsFormAfterFirstFrame() {
    // Building the hidden preferences window takes longer than the widget's first
    // frame: the planet shows first. No input reaches the window before the event loop
    // runs, and anything that wants it earlier builds it on the way.
    if (gblWidgetHost && gblWidgetHost->planetForm)
        gblWidgetHost->planetForm->afterFirstFrame(loadPrefsForm);
    else
        loadPrefsForm();
}

void initialiseGlobalVars() {
    Procedure{"initialiseGlobalVars", kModMain}.run([] {
        // With this suffix the section becomes "Software\Orvo".
        gblProductSuffix = "\\Orvo";
        gblSettingsSection = "Software" + gblProductSuffix;
        gblSettingsDir.clear();
        gblSettingsFile.clear();
        // Every value in the settings table starts empty, so it holds only what readSettingsFile
        // and validateInputs then give it.
        for (const SettingEntry& entry : settingsTable()) entry.value->clear();
        gblPlanetWidget = nullptr;
        gblAboutWidget = nullptr;
        gblStoredButtonFaceColour = 0;
        gblScreenWidthTwips = gblScreenHeightTwips = 0;
        gblScreenWidthPixels = gblScreenHeightPixels = 0;
        gblOldScreenWidthPixels = gblOldScreenHeightPixels = 0;
        gblScreenTwipsPerPixelX = gblScreenTwipsPerPixelY = 0;
        gblShiftPressed = false;
        gblMinutesToHide = 0;
        gblRevealTickCount = 0;
        gblScreenOrientation.clear();
    });
}

void createFormOnCurrentDisplay() {
    Procedure proc{"createFormOnCurrentDisplay", kModMain};
    Display display;
    proc.step([&] {
        cConstructor* constructor = New_c();
        if (!constructor) raiseError(kErrObjectNotSet);
        // Item(1) is the first display; the window is placed at the top-left of its work area.
        display = constructor->Displays().Item(1);
    });
    proc.step([&] {
        // Created only once; a later start-up reuses the existing host and shows it again through
        // the call below.
        if (!gblWidgetHost) gblWidgetHost = new cfMain();  // lives for the whole process
        gblWidgetHost->InitAndShowAsFreeForm(display.WorkLeft, display.WorkTop, 1000, 1000,
                                             "planet Widget");
    });
}

std::string scrollWheelDirectionText(const std::string& index) {
    if (index == "0") return "up";
    if (index == "1") return "down";
    // Only an edited file holds another value; the wheel then zooms as with "down".
    return "down";
}

void adjustMainControls() {
    Procedure{"adjustMainControls", kModMain}.run([] {
        // Runs validateInputs first, so every setting read below is in its checked form whichever
        // caller arrives here.
        validateInputs();
        cwPlanet& planet = planetWidget();
        // The size setting is a percentage: "75" gives a zoom of 0.75, and text that is no number
        // gives 0 through val.
        planet.setZoom(val(gblGaugeSize) / 100);
        planet.setZoomDirection(scrollWheelDirectionText(gblScrollWheelDirection));
        // A hidden planet is given neither the opacity nor a redraw.
        if (!planet.Hidden()) {
            planet.setOpacity(opacityFromSetting(gblOpacity));
            planet.Widget().Refresh();
        }
        MainMenuModel& menu = menuFormInstance().menu;
        // Exactly one of the two function entries is checked: "1" checks Turn Functions On, and
        // any other value checks Switch Off.
        menu.entry("mnuSwitchOff").checked = gblGaugeFunctions != "1";
        menu.entry("mnuTurnFunctionsOn").checked = gblGaugeFunctions == "1";
        MenuEntry& edit = menu.entry("mnuEditWidget");
        // The edit entry shows only in debug mode "1" with an editor set, and then names that
        // editor.
        if (gblDebug == "1" && !gblDefaultEditor.empty()) {
            edit.caption = "Edit Widget using " + gblDefaultEditor;
            edit.visible = true;
        } else {
            edit.visible = false;
        }
        // Any value but "0" locks the planet against dragging; the same rule decides the taskbar
        // button below.
        menu.entry("mnuLockWidget").checked = gblPreventDragging != "0";
        planet.setLocked(gblPreventDragging != "0");
        planetWindow().setShowInTaskbar(gblShowTaskbar != "0");
        setWindowZordering();
        setMainTooltips();
        // Must run before the caption is built. With gblHidingTime "3" it sets 20 minutes, and the
        // entry reads "Hide Widget for 20 min."; while the count is 0 the caption is left as it
        // was.
        setHidingTime();
        if (gblMinutesToHide > 0) {
            menu.entry("mnuHideWidget").caption =
                "Hide Widget for " + std::to_string(gblMinutesToHide) + " min.";
        }
    });
}

void setWindowZordering() {
    Procedure{"setWindowZordering", kModMain}.run([] {
        // The level text is read as a number: 0 stacks the window at the bottom, 1 on top and 2
        // topmost. Any other value leaves the stacking unchanged.
        const double level = val(gblWindowLevel);
        if (level == 0)
            planetWindow().applyZOrder(ZOrder::Bottom);
        else if (level == 1)
            planetWindow().applyZOrder(ZOrder::Top);
        else if (level == 2)
            planetWindow().applyZOrder(ZOrder::TopMost);
    });
}

void setHidingTime() {
    Procedure proc{"setHidingTime", kModMain};
    // Maps the index in the hiding-time list to minutes; "0" means one minute, not zero.
    static const std::pair<const char*, std::int16_t> minutes[] = {{"0", 1},  {"1", 5},  {"2", 10},
                                                                   {"3", 20}, {"4", 30}, {"5", 60}};
    for (const auto& [text, value] : minutes) {
        proc.step([&] {
            // A value that matches no row leaves gblMinutesToHide as it was, which is 0 right
            // after initialiseGlobalVars.
            if (gblHidingTime == text) gblMinutesToHide = value;
        });
    }
}

void configureTimers() {
    Procedure proc{"configureTimers", kModMain};
    // The rotation and settings timers start only here, after the window exists and the settings
    // have been applied.
    proc.step([] { timerForm().rotationTimer().setEnabled(true); });
    proc.step([] { timerForm().settingsTimer().setEnabled(true); });
}

void handleUnhideMode(const std::string& commandLine) {
    // Only the exact text "unhide" counts; "unhide x" starts the widget normally.
    if (commandLine != "unhide") return;
    Procedure proc{"handleUnhideMode", kModMain};
    proc.step([] {
        gblUnhide = "true";
        // The request goes into the settings file, where the usage text says a running instance
        // takes it up. This process then stores its own place and ends.
        sPutINISetting(gblSettingsSection, "unhide", gblUnhide, gblSettingsFile);
    });
    proc.step([] { Form_Unload(); });
    endProcess();
}

void checkFirstTime() {
    Procedure{"checkFirstTime", kModMain}.run([] {
        // Writes "false" to the file once, so the next start no longer counts as the first.
        if (gblFirstTimeRun == "true") {
            gblFirstTimeRun = "false";
            sPutINISetting(gblSettingsSection, "firstTimeRun", "false", gblSettingsFile);
        }
    });
}

}  // namespace orvo
