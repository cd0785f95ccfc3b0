/*
 * Tears down and restarts the program's windows. Form_Unload turns the planet window's position
 * into text, saves it in the settings record and the settings file, then unloads everything and
 * ends the process. unloadAllForms first clears each widget collection and its global pointer,
 * then unloads the prefs, help, timer and menu forms, then closes and releases both host windows.
 * reloadWidget runs that tear-down without ending the process and then calls main_routine again.
 */
#include "app/Lifecycle.h"

#include "app/modMain.h"
#include "common/NumberText.h"
#include "common/Procedure.h"
#include "common/RuntimeError.h"
#include "menu/helpForm.h"
#include "menu/menuForm.h"
#include "prefs/PrefsForm.h"
#include "settings/Globals.h"
#include "settings/IniFile.h"
#include "settings/SettingsRecord.h"
#include "widget/WidgetGlobals.h"
#include "widget/cfMain.h"
#include "widget/frmTimer.h"

namespace orvo {

void Form_Unload() {
    Procedure proc{"Form_Unload", kModule1};
    proc.step([] {
        // With no host or planet window there is no position to read, so the step raises the
        // object-not-set error instead of dereferencing null.
        if (!gblWidgetHost || !gblWidgetHost->planetForm) raiseError(kErrObjectNotSet);
        const WidgetForm& window = *gblWidgetHost->planetForm;
        gblMaximiseFormX = numberToText(static_cast<float>(window.Left()));
        gblMaximiseFormY = numberToText(static_cast<float>(window.Top()));
    });
    proc.step([] {
        sPutINISetting(gblSettingsSection, "maximiseFormX", gblMaximiseFormX, gblSettingsFile);
        sPutINISetting(gblSettingsSection, "maximiseFormY", gblMaximiseFormY, gblSettingsFile);
    });
    proc.step([] { unloadAllForms(true); });
}

void unloadAllForms(bool endTheProcess) {
    const bool completed = Procedure{"unloadAllForms", kModule1}.run([] {
        // The widgets go with their windows' collections, once the current event is done.
        if (gblWidgetHost && gblWidgetHost->aboutForm) gblWidgetHost->aboutForm->RemoveAllWidgets();
        // Cleared even when no about window exists, so the pointer never outlives its widget.
        gblAboutWidget = nullptr;
        if (gblWidgetHost && gblWidgetHost->planetForm)
            gblWidgetHost->planetForm->RemoveAllWidgets();
        gblPlanetWidget = nullptr;

        unloadPrefsForm();
        unloadHelpForm();
        unloadTimerForm();
        unloadMenuForm();

        if (gblWidgetHost) {
            if (gblWidgetHost->aboutForm) gblWidgetHost->aboutForm->Close();
            if (gblWidgetHost->planetForm) gblWidgetHost->planetForm->Close();
            gblWidgetHost->aboutForm.reset();
            gblWidgetHost->planetForm.reset();
        }
    });
    // The process ends only when the whole tear-down completed and the caller asked for it;
    // reloadWidget and the benchmarks pass false to keep running.
    if (completed && endTheProcess) endProcess();
}

void reloadWidget() {
    Procedure proc{"reloadWidget", kModule1};
    // The old windows are released before main_routine runs again.
    proc.step([] { unloadAllForms(false); });
    proc.step([] { main_routine(); });
}

}  // namespace orvo
