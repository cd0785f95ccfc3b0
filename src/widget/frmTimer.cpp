/*
 * Runs the timer form's handlers. The settings tick writes any delayed INI settings, then acts on
 * an "unhide" request that another copy left in the settings file. The rotation tick and the
 * display-change signal both read the screen size again and place the widget again when the size
 * or the monitor layout changed. The reveal tick counts toward the hiding time and then shows the
 * widget. The form lives in a function-local static pointer: timerForm makes it on first call, and
 * unloadTimerForm disables its timers and hands it to deleteWhenIdle. Each handler wraps its work
 * in a Procedure, whose steps report a failure and carry on with the next step.
 */
#include "widget/frmTimer.h"

#include "common/NumberText.h"
#include "common/Procedure.h"
#include "runtime/DeferredDelete.h"
#include "settings/Globals.h"
#include "settings/IniFile.h"
#include "settings/SettingsRecord.h"
#include "widget/ScreenPlacement.h"
#include "widget/WidgetGlobals.h"
#include "widget/cwPlanet.h"

namespace orvo {

namespace {
constexpr Unit kUnit{UnitKind::Form, "frmTimer"};
// The reveal timer fires every kRevealIntervalMs = 5000 ms, so 12 ticks make 60000 ms, one minute.
constexpr std::int16_t kTicksPerMinute = 12;

// A null pointer means the form is not loaded.
std::unique_ptr<frmTimer>& loadedForm() {
    static std::unique_ptr<frmTimer> form;
    return form;
}
}  // namespace

// The third argument of each Timer is false, so every timer starts disabled. The lambdas call the
// free handlers and capture nothing, so handlers reach the form only through timerForm().
frmTimer::frmTimer()
    : settingsTimer_(std::make_unique<Timer>(&owner_, kSettingsIntervalMs, false,
                                             [] { settingsTimer_Timer(); })),
      rotationTimer_(std::make_unique<Timer>(&owner_, kRotationIntervalMs, false,
                                             [] { rotationTimer_Timer(); })),
      revealWidgetTimer_(std::make_unique<Timer>(&owner_, kRevealIntervalMs, false,
                                                 [] { revealWidgetTimer_Timer(); })),
      displayWatch_(
          std::make_unique<DisplayWatch>([] { displaysChanged(); }, [] { displaysSettled(); })) {}

frmTimer::~frmTimer() = default;

frmTimer& timerForm() {
    // After unloadTimerForm the pointer has been moved out and is null, so a later call makes a
    // fresh form.
    if (!loadedForm()) loadedForm() = std::make_unique<frmTimer>();
    return *loadedForm();
}

bool timerFormLoaded() {
    return loadedForm() != nullptr;
}

void unloadTimerForm() {
    if (!loadedForm()) return;
    // All three timers are stopped before the form is handed over, so none fires between now and
    // its deletion.
    loadedForm()->settingsTimer().setEnabled(false);
    loadedForm()->rotationTimer().setEnabled(false);
    loadedForm()->revealWidgetTimer().setEnabled(false);
    deleteWhenIdle(std::move(loadedForm()));
}

void settingsTimer_Timer() {
    Procedure proc{"settingsTimer_Timer", kUnit};
    // Writes that found another copy holding the file are made now.
    proc.step([] { flushPendingINISettings(); });
    // The setting is read from the file on every tick, since another copy started with the unhide
    // argument writes "true" there.
    proc.step([] { gblUnhide = fGetINISetting(gblSettingsSection, "unhide", gblSettingsFile); });
    // Only the exact text "true" counts; any other text leaves the widget as it is.
    if (gblUnhide != "true") return;
    proc.step([] { planetWidget().setHidden(false); });
    // The key is written with no value, so the request is acted on once and the next tick no
    // longer finds "true".
    proc.step([] { sPutINISetting(gblSettingsSection, "unhide", std::nullopt, gblSettingsFile); });
}

namespace {

// What a tick of the rotation timer does: the screen's size is read again, and a change
// of it or of the monitors places the widget again.
void actOnScreenChange(Procedure& proc) {
    // Starting from the stored values means that if the read step fails and is reported, the
    // globals keep their last size.
    int width = gblScreenWidthPixels;
    int height = gblScreenHeightPixels;
    proc.step([&] { readScreenPixels(width, height); });
    gblScreenHeightPixels = height;
    gblScreenWidthPixels = width;
    bool monitorsChanged = false;
    proc.step([&] { monitorsChanged = monitorLayoutChanged(); });
    // For example, old 1920x1080 and a new reading of 2560x1440 places the widget again and
    // records 2560x1440 as the old size. The next tick with the same size and no monitor change
    // then does nothing.
    if (gblOldScreenHeightPixels != gblScreenHeightPixels ||
        gblOldScreenWidthPixels != gblScreenWidthPixels || monitorsChanged) {
        proc.step([] { placeOnNewMonitors(); });
        gblOldScreenHeightPixels = gblScreenHeightPixels;
        gblOldScreenWidthPixels = gblScreenWidthPixels;
    }
}

}  // namespace

void rotationTimer_Timer() {
    Procedure proc{"rotationTimer_Timer", kUnit};
    actOnScreenChange(proc);
}

void displaysChanged() {
    Procedure proc{"displaysChanged", kUnit};
    actOnScreenChange(proc);
}

void displaysSettled() {
    // run rather than step: a single action, reported once if it fails.
    Procedure{"displaysSettled", kUnit}.run([] { placeOnNewMonitors(); });
}

void revealWidgetTimer_Timer() {
    Procedure proc{"revealWidgetTimer_Timer", kUnit};
    // checkedAdd16 raises overflow past 32767; the step reports it, and the count stays unchanged
    // because the assignment never happens.
    proc.step([] { gblRevealTickCount = checkedAdd16(gblRevealTickCount, 1); });
    // With gblMinutesToHide = 5 the widget is shown on tick 60 (5 x 12 ticks of 5 s = 300 s). With
    // 0, the first tick reveals it.
    if (gblRevealTickCount < gblMinutesToHide * kTicksPerMinute) return;
    // Reset before revealing, so a later enabling of the timer counts a full period again.
    gblRevealTickCount = 0;
    proc.step([] { planetWidget().setHidden(false); });
    proc.step([] { timerForm().revealWidgetTimer().setEnabled(false); });
    // The flag is kept as the text "0" and written to the settings file under "widgetHidden".
    gblWidgetHidden = "0";
    proc.step([] {
        sPutINISetting(gblSettingsSection, "widgetHidden", gblWidgetHidden, gblSettingsFile);
    });
}

}  // namespace orvo
