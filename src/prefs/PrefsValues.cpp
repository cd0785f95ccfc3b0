// The preferences window's lists and the values its controls show.
#include "common/NumberText.h"
#include "common/Procedure.h"
#include "prefs/ControlValues.h"
#include "prefs/PrefsBoundValues.h"
#include "prefs/PrefsFonts.h"
#include "prefs/PrefsUnit.h"
#include "prefs/planetPrefs.h"
#include "settings/Globals.h"
#include "settings/SettingsRecord.h"

namespace orvo {

namespace {

// The loader's lines that show the stored font and a locked widget's place.
constexpr int kStoredFontLine = 7;
constexpr int kLockedPlaceLine = 10;

}  // namespace

void planetPrefs::populatePrefsComboBoxes() {
    Procedure proc{"populatePrefsComboBoxes", kPrefsUnit};
    boundValues_->fillLists(proc);
}

void planetPrefs::adjustPrefsControls() {
    Procedure proc{"adjustPrefsControls", kPrefsUnit};
    proc.run([&] {
        boundValues_->showSettings(proc, [&](int line) {
            if (line == kStoredFontLine) showStoredFont();
            if (line == kLockedPlaceLine) showLockedPlace();
        });
    });
}

void planetPrefs::showStoredFont() {
    if (gblPrefsFont.empty()) return;
    changeFormFont(*this, gblPrefsFont, toInt16(val(gblPrefsFontSize)), false, false,
                   textToBool(gblPrefsFontItalics), colourSetting(gblPrefsFontColour));
}

}  // namespace orvo
