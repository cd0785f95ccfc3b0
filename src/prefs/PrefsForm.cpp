#include "prefs/PrefsForm.h"

#include <memory>

#include "common/NumberText.h"
#include "common/Procedure.h"
#include "prefs/PrefsGeometry.h"
#include "prefs/planetPrefs.h"
#include "runtime/DeferredDelete.h"
#include "settings/Globals.h"
#include "settings/IniFile.h"
#include "settings/SettingsRecord.h"
#include "widget/ScreenPlacement.h"
#include "widget/WidgetGlobals.h"
#include "widget/cfMain.h"

namespace orvo {

namespace {

std::unique_ptr<planetPrefs>& loadedPrefsForm() {
    static std::unique_ptr<planetPrefs> form;
    return form;
}

// The monitor that holds the widget, in twips: the width at the twips per pixel the
// screen's width was measured in, the height at the screen's own vertical resolution.
TwipsArea widgetMonitorTwips() {
    const MonitorRect monitor = widgetMonitor();
    const double twipsX = gblScreenTwipsPerPixelX;
    const double twipsY = fTwipsPerPixelY();
    return {monitor.left * twipsX, monitor.top * twipsY, monitor.width * twipsX,
            monitor.height * twipsY};
}

// Whether the window's top-left corner, in twips, lies on a monitor.
bool onAMonitor(const PrefsPosition& position) {
    const double twipsX = gblScreenTwipsPerPixelX > 0 ? gblScreenTwipsPerPixelX : 15;
    const double twipsY = fTwipsPerPixelY();
    return onAnyMonitor(position.left / twipsX, position.top / twipsY, monitorRects());
}

}  // namespace

planetPrefs& prefsForm() {
    std::unique_ptr<planetPrefs>& form = loadedPrefsForm();
    if (!form) {
        form = std::make_unique<planetPrefs>();
        form->Form_Load();
    }
    return *form;
}

bool prefsFormLoaded() {
    return loadedPrefsForm() != nullptr;
}

void loadPrefsForm() {
    prefsForm();
}

void unloadPrefsForm() {
    std::unique_ptr<planetPrefs>& form = loadedPrefsForm();
    if (!form) return;
    form->Form_Unload();
    form->hide();
    // The form may be unloading from one of its own handlers.
    deleteWhenIdle(std::move(form));
}

bool prefsIsVisible() {
    return prefsFormLoaded() && prefsForm().IsVisible();
}

void makeProgramPreferencesAvailable() {
    Procedure{"makeProgramPreferencesAvailable", kModule1}.run([] {
        if (prefsIsVisible()) return;
        planetPrefs& form = prefsForm();
        if (form.WindowState() == 1) form.setWindowState(0);
        if (form.WindowState() != 0) return;
        readPrefsPosition();
        double widgetLeft = 0, widgetWidth = 0;
        if (gblWidgetHost && gblWidgetHost->planetForm) {
            widgetLeft = gblWidgetHost->planetForm->Left();
            widgetWidth = gblWidgetHost->planetForm->Width();
        }
        PrefsPosition position =
            openingPrefsPosition({form.Left(), form.Top()}, form.Width(), widgetLeft, widgetWidth,
                                 gblScreenTwipsPerPixelX, gblScreenWidthTwips);
        // A place kept from a monitor that is gone: the window opens on the widget's.
        if (!onAMonitor(position))
            position =
                storedPrefsPosition("", "", widgetMonitorTwips(), form.Width(), form.Height());
        form.setLeft(position.left);
        form.setTop(position.top);
        form.show();
        form.keepOnWorkArea();
        form.raise();
        form.activateWindow();
    });
}

void readPrefsPosition() {
    Procedure{"readPrefsPosition", kModule1}.run([] {
        planetPrefs& form = prefsForm();
        gblFormXPos = fGetINISetting(gblSettingsSection, "formXPos", gblSettingsFile);
        gblFormYPos = fGetINISetting(gblSettingsSection, "formYPos", gblSettingsFile);
        const PrefsPosition position = storedPrefsPosition(
            gblFormXPos, gblFormYPos, widgetMonitorTwips(), form.Width(), form.Height());
        form.setLeft(position.left);
        form.setTop(position.top);
    });
}

void writePrefsPosition() {
    Procedure{"writePrefsPosition", kModule1}.run([] {
        if (!prefsFormLoaded()) return;
        planetPrefs& form = prefsForm();
        // A window that is not on screen has no place of the user's choosing.
        if (form.WindowState() != 0 || !form.isVisible()) return;
        const std::string left = numberToTrimmedText(form.Left());
        const std::string top = numberToTrimmedText(form.Top());
        if (left == gblFormXPos && top == gblFormYPos) return;  // nothing moved
        gblFormXPos = left;
        gblFormYPos = top;
        sPutINISetting(gblSettingsSection, "formXPos", gblFormXPos, gblSettingsFile);
        sPutINISetting(gblSettingsSection, "formYPos", gblFormYPos, gblSettingsFile);
    });
}

}  // namespace orvo
