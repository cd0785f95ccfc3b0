// What the preferences window's controls do when changed, and Save.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "common/AppCommands.h"
#include "common/FileChecks.h"
#include "common/FilePicker.h"
#include "common/LinkProcedures.h"
#include "common/MessageBox.h"
#include "common/NumberText.h"
#include "common/Procedure.h"
#include "common/RuntimeError.h"
#include "common/Shell.h"
#include "platform/Platform.h"
#include "prefs/ControlValues.h"
#include "prefs/PrefsBoundValues.h"
#include "prefs/PrefsForm.h"
#include "prefs/PrefsUnit.h"
#include "prefs/Tooltips.h"
#include "prefs/planetPrefs.h"
#include "settings/Globals.h"
#include "settings/IniFile.h"
#include "settings/SettingsRecord.h"
#include "widget/WidgetGlobals.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"
#include "widget/frmTimer.h"

namespace orvo {

namespace {

// Passed as the last argument of ShellExecute when the help document is opened.
constexpr int kShowNormal = 1;

// Settings keep ticks as text, "1" when ticked and "0" otherwise, which is the form other code
// compares against, as in gblPreventDragging != "1".
std::string flag(bool ticked) {
    return ticked ? "1" : "0";
}

// Returns the planet window's left edge (left true) or top edge as trimmed number text. It raises
// kErrObjectNotSet when there is no widget host or no planet form, so a caller that can run
// without one must check first.
std::string windowPositionText(bool left) {
    if (!gblWidgetHost || !gblWidgetHost->planetForm) raiseError(kErrObjectNotSet);
    const WidgetForm& window = *gblWidgetHost->planetForm;
    return numberToTrimmedText(left ? window.Left() : window.Top());
}

// The value of the start-up entry: the quoted path the program is started by.
std::string startupCommand() {
    // The quotes keep a launcher path that contains spaces together as one command.
    return "\"" + platform::launcherPath() + "\"";
}

}  // namespace

// Finds a control's name in the table by linear search and returns the member to call on its
// change or click. Any name not listed gives nullptr, so the result must be checked before it is
// called through.
planetPrefs::Handler planetPrefs::procedureOf(std::string_view control) {
    // The controls whose change or click has a procedure of its own.
    static constexpr std::pair<std::string_view, planetPrefs::Handler> kProcedures[] = {
        {"sliGaugeSize", &planetPrefs::sliGaugeSize_Change},
        {"cmbScrollWheelDirection", &planetPrefs::cmbScrollWheelDirection_Click},
        {"chkEnableBalloonTooltips", &planetPrefs::chkEnableBalloonTooltips_Click},
        {"chkShowTaskbar", &planetPrefs::chkShowTaskbar_Click},
        {"cmbAspectHidden", &planetPrefs::cmbAspectHidden_Click},
        {"cmbWidgetPosition", &planetPrefs::cmbWidgetPosition_Click},
        {"chkPreventDragging", &planetPrefs::chkPreventDragging_Click},
        {"cmbDebug", &planetPrefs::cmbDebug_Click},
        {"chkIgnoreMouse", &planetPrefs::chkIgnoreMouse_Click},
        {"sliOpacity", &planetPrefs::sliOpacity_Change},
        {"chkWidgetHidden", &planetPrefs::chkWidgetHidden_Click},
        {"btnSave", &planetPrefs::btnSave_Click},
        {"btnCancel", &planetPrefs::btnCancel_Click},
        {"btnHelp", &planetPrefs::btnHelp_Click},
        {"chkEnableResizing", &planetPrefs::chkEnableResizing_Click},
        {"btnOpenFile", &planetPrefs::btnOpenFile_Click},
        {"btnDefaultEditor", &planetPrefs::btnDefaultEditor_Click},
        {"btnAboutDebugInfo", &planetPrefs::btnAboutDebugInfo_Click},
        {"btnDonate", &planetPrefs::btnDonate_Click},
        {"btnFacebook", &planetPrefs::btnFacebook_Click},
        {"btnUpdate", &planetPrefs::btnUpdate_Click},
        {"btnPrefsFont", &planetPrefs::btnPrefsFont_Click},
    };
    for (const auto& [name, handler] : kProcedures)
        if (name == control) return handler;
    return nullptr;
}

void planetPrefs::enableSave() {
    button("btnSave").setEnabled(true);
}

void planetPrefs::disableSave() {
    button("btnSave").setEnabled(false);
}

// Runs a procedure, named by the caller, that does nothing but make Save available.
void planetPrefs::saveOnlyChange(const std::string& procedure) {
    Procedure{procedure.c_str(), kPrefsUnit}.run([&] { enableSave(); });
}

void planetPrefs::sliGaugeSize_Change() {
    Procedure{"sliGaugeSize_Change", kPrefsUnit}.run([&] {
        enableSave();
        // The slider is in percent, so a value of 150 sets the zoom to 1.5.
        planetWidget().setZoom(slider("sliGaugeSize").value() / 100.0);
    });
}

void planetPrefs::cmbScrollWheelDirection_Click() {
    Procedure{"cmbScrollWheelDirection_Click", kPrefsUnit}.run([&] {
        enableSave();
        // The widget receives the list's shown text, not its index, so the item texts themselves
        // are the direction values.
        planetWidget().setZoomDirection(
            comboBox("cmbScrollWheelDirection").currentText().toStdString());
    });
}

void planetPrefs::chkEnableBalloonTooltips_Click() {
    Procedure{"chkEnableBalloonTooltips_Click", kPrefsUnit}.run([&] {
        enableSave();
        gblEnableBalloonTooltips = flag(isTicked(checkBox("chkEnableBalloonTooltips")));
    });
}

void planetPrefs::chkShowTaskbar_Click() {
    Procedure{"chkShowTaskbar_Click", kPrefsUnit}.run([&] {
        enableSave();
        gblShowTaskbar = flag(isTicked(checkBox("chkShowTaskbar")));
    });
}

void planetPrefs::cmbAspectHidden_Click() {
    Procedure{"cmbAspectHidden_Click", kPrefsUnit}.run([&] {
        enableSave();
        // Index 1 hides the planet only in portrait and index 2 only in landscape; any other index
        // or orientation shows it. For example, index 2 while gblScreenOrientation is "portrait"
        // shows the planet.
        const int selected = comboBox("cmbAspectHidden").currentIndex();
        planetWidget().setHidden((selected == 1 && gblScreenOrientation == "portrait") ||
                                 (selected == 2 && gblScreenOrientation == "landscape"));
    });
}

void planetPrefs::cmbWidgetPosition_Click() {
    Procedure proc{"cmbWidgetPosition_Click", kPrefsUnit};
    proc.step([&] { enableSave(); });
    // Once Save is enabled, the controls tied to the position list follow its new item.
    proc.step([&] { boundValues_->applyDependences("cmbWidgetPosition"); });
}

void planetPrefs::cmbDebug_Click() {
    Procedure proc{"cmbDebug_Click", kPrefsUnit};
    proc.step([&] { enableSave(); });
    proc.step([&] { boundValues_->applyDependences("cmbDebug"); });
}

// Any orientation other than "landscape" picks the portrait boxes, so an empty or unknown
// orientation is handled as portrait.
std::pair<const char*, const char*> planetPrefs::positionBoxes() {
    if (gblScreenOrientation == "landscape") return {"txtLandscapeHoffset", "txtLandscapeVoffset"};
    return {"txtPortraitHoffset", "txtPortraitYoffset"};
}

// With withPosition false, both boxes are blanked without touching the planet form. With true, the
// form is read, which raises kErrObjectNotSet when it is absent.
void planetPrefs::fillPositionBoxes(bool withPosition) {
    const auto [x, y] = positionBoxes();
    Procedure proc{"chkPreventDragging_Click", kPrefsUnit};
    proc.step([&] { setBoxText(textBox(x), withPosition ? windowPositionText(true) : ""); });
    proc.step([&] { setBoxText(textBox(y), withPosition ? windowPositionText(false) : ""); });
}

// A locked widget shows where it is, with the place last sampled as the boxes' tips.
void planetPrefs::showLockedPlace() {
    if (gblPreventDragging != "1") return;
    // Without a planet form the boxes show 0 instead of raising, so this can run before the widget
    // is placed.
    const bool placed = gblWidgetHost && gblWidgetHost->planetForm;
    const auto [xBox, yBox] = positionBoxes();
    QLineEdit& x = textBox(xBox);
    QLineEdit& y = textBox(yBox);
    setBoxText(x, placed ? windowPositionText(true) : numberToTrimmedText(0));
    setBoxText(y, placed ? windowPositionText(false) : numberToTrimmedText(0));
    // The tips show gblMaximiseFormX and gblMaximiseFormY as they stand with "px" appended; for
    // example, "640" reads "... Position : 640px".
    x.setToolTip(QString::fromStdString("Last Sampled Form X Horizontal Position : " +
                                        gblMaximiseFormX + "px"));
    y.setToolTip(QString::fromStdString("Last Sampled Form Y Vertical Position : " +
                                        gblMaximiseFormY + "px"));
}

void planetPrefs::chkPreventDragging_Click() {
    Procedure proc{"chkPreventDragging_Click", kPrefsUnit};
    proc.step([&] { enableSave(); });
    // The tick is read once and captured, so the lock, the stored flag and the position boxes all
    // follow the same value.
    const bool ticked = isTicked(checkBox("chkPreventDragging"));
    proc.step([&] { planetWidget().setLocked(ticked); });
    proc.step([&] { gblPreventDragging = flag(ticked); });
    // Ticking fills the boxes with the window's current place; unticking clears them.
    fillPositionBoxes(ticked);
}

void planetPrefs::chkIgnoreMouse_Click() {
    Procedure{"chkIgnoreMouse_Click", kPrefsUnit}.run([&] {
        gblIgnoreMouse = flag(isTicked(checkBox("chkIgnoreMouse")));
        enableSave();
    });
}

void planetPrefs::sliOpacity_Change() {
    Procedure{"sliOpacity_Change", kPrefsUnit}.run([&] {
        enableSave();
        const int value = slider("sliOpacity").value();
        gblOpacity = std::to_string(value);
        // A hidden planet stays hidden: it takes the new opacity when it shows again.
        cwPlanet& planet = planetWidget();
        if (planet.Hidden()) return;
        // Opacity is kept as the slider's integer text, while the planet takes a fraction, so 75
        // becomes 0.75.
        planet.setOpacity(value / 100.0);
        planet.Widget().Refresh();
    });
}

void planetPrefs::chkWidgetHidden_Click() {
    Procedure{"chkWidgetHidden_Click", kPrefsUnit}.run([&] {
        const bool ticked = isTicked(checkBox("chkWidgetHidden"));
        planetWidget().setHidden(ticked);
        // The reveal timer runs only while the widget is hidden.
        timerForm().revealWidgetTimer().setEnabled(ticked);
        gblWidgetHidden = flag(ticked);
        // Unlike the other handlers here, this one writes its setting to the settings file at
        // once, yet it still enables Save for the rest.
        sPutINISetting(gblSettingsSection, "widgetHidden", gblWidgetHidden, gblSettingsFile);
        enableSave();
    });
}

// The box's current text seeds the picker. An empty result leaves the box and the file system
// untouched.
void planetPrefs::pickFile(const char* procedure, const char* box) {
    Procedure proc{procedure, kPrefsUnit};
    std::string chosen;
    proc.step([&] { selectFileTarget(boxText(textBox(box)), chosen); });
    if (chosen.empty()) return;
    proc.step([&] { setBoxText(textBox(box), chosen); });
    proc.step([&] {
        // An existing file is kept as it is. Otherwise the user is asked, only Yes creates an
        // empty file, and kErrPathFileAccess is raised if that creation fails.
        if (fFExists(chosen)) return;
        if (msgBox("The file doesn't currently exist, do you want me to create the chosen file, "
                   "   -  are you sure?",
                   MsgButtons::YesNo) != MsgResult::Yes) {
            return;
        }
        if (!platform::createEmptyFile(chosen)) raiseError(kErrPathFileAccess);
    });
}

void planetPrefs::btnOpenFile_Click() {
    pickFile("btnOpenFile_Click", "txtOpenFile");
}

void planetPrefs::btnDefaultEditor_Click() {
    pickFile("btnDefaultEditor_Click", "txtDefaultEditor");
}

void planetPrefs::btnSave_Click() {
    Procedure{"btnSave_Click", kPrefsUnit}.run([&] {
        // The controls' values go into the settings globals first, so the start-up entry and the
        // file write below both see the edited values.
        boundValues_->copyToSettings();

        // With start-up on, the program's Run entry holds the quoted launcher path; otherwise an
        // empty string is written under the same name.
        savestring(platform::kHkeyCurrentUser, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run",
                   "planetWidget", gblStartup == "1" ? startupCommand() : std::string{});

        bool written = true;
        // When the settings file does not exist nothing is written and written stays true, so Save
        // ends up disabled anyway.
        if (fFExists(gblSettingsFile)) {
            std::vector<std::pair<std::string, std::string>> values;
            // Every saved setting is collected as its key and current text. A returned string from
            // putINISettings is the reason the write failed, and no value means it succeeded.
            for (const SettingEntry* entry : savedSettings())
                values.emplace_back(entry->key, *entry->value);
            // One write: the user hears of a failure, and no half of the keys is kept.
            if (const std::optional<std::string> why =
                    putINISettings(gblSettingsSection, values, gblSettingsFile)) {
                written = false;
                msgBox("Your settings could not be saved: the file " + gblSettingsFile +
                           " could not be written (" + *why +
                           "). They stay in this window; press Save again once the file can "
                           "be written.",
                       MsgButtons::Ok, MsgIcon::Exclamation);
            }
        }
        // Tooltips and the main controls are refreshed even after a failed write, because the
        // globals already hold the new values.
        setPrefsTooltips();
        app::adjustMainControls();
        activateWindow();
        // Save stays at hand while the changes are not in the file.
        button("btnSave").setEnabled(!written);
    });
}

void planetPrefs::chkEnableResizing_Click() {
    Procedure{"chkEnableResizing_Click", kPrefsUnit}.run([&] {
        // Turning resizing on keeps this window; only the caption changes and the frame heights
        // are recomputed.
        if (checkBox("chkEnableResizing").isChecked()) {
            cornerResizingEnabled = true;
            showResizedFontSize(true);
            controls().setCaption(control("chkEnableResizing"), "Disable Corner Resizing");
            setframeHeights();
            return;
        }
        cornerResizingEnabled = false;
        showResizedFontSize(false);
        // A fresh window at the designed size and the saved place.
        unloadPrefsForm();
        planetPrefs& fresh = prefsForm();
        fresh.show();
        readPrefsPosition();
        fresh.controls().setCaption(fresh.control("chkEnableResizing"), "Enable Corner Resizing");
        fresh.setframeHeights();
    });
}

void planetPrefs::btnHelp_Click() {
    Procedure{"btnHelp_Click", kPrefsUnit}.run([&] {
        const std::string folder = platform::programFolder();
        // The help file is looked for in a help folder under the program folder, and the resolved
        // path is both tested and opened.
        const std::string file = platform::resolvePath(folder + "\\help\\Help.chm");
        if (fFExists(file)) {
            ShellExecute("Open", helpDocument(file), "", folder, kShowNormal);
        } else {
            msgBox(
                "%Err-I-ErrorNumber 11 - The help file - planet Help.html - is missing from the "
                "help folder.");
        }
    });
}

void planetPrefs::btnAboutDebugInfo_Click() {
    Procedure{"btnAboutDebugInfo_Click", kPrefsUnit}.run(
        [] { msgBox("The debug mode is not yet enabled."); });
}

// These buttons reuse the main menu's handlers, each wrapped in a procedure of its own name.
void planetPrefs::btnDonate_Click() {
    Procedure{"btnDonate_Click", kPrefsUnit}.run([] { mnuCoffee_ClickEvent(); });
}

void planetPrefs::btnFacebook_Click() {
    Procedure{"btnFacebook_Click", kPrefsUnit}.run([] { mnuFacebook_Click(); });
}

void planetPrefs::btnUpdate_Click() {
    Procedure{"btnUpdate_Click", kPrefsUnit}.run([] { mnuLatest_Click(); });
}

}  // namespace orvo
