// The preferences window's lists and the values its controls show.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <vector>

#include "common/NumberText.h"
#include "common/Procedure.h"
#include "prefs/ControlValues.h"
#include "prefs/PrefsFonts.h"
#include "prefs/PrefsUnit.h"
#include "prefs/planetPrefs.h"
#include "settings/Globals.h"
#include "settings/SettingsRecord.h"
#include "widget/WidgetGlobals.h"
#include "widget/cfMain.h"

namespace orvo {

namespace {

// The number a setting holds, to the nearest whole number (non-numbers are 0).
std::int32_t numberOf(const std::string& setting) {
    return toInt32(val(setting));
}

std::string planetWindowLeft() {
    return numberToTrimmedText(
        gblWidgetHost && gblWidgetHost->planetForm ? gblWidgetHost->planetForm->Left() : 0);
}

std::string planetWindowTop() {
    return numberToTrimmedText(
        gblWidgetHost && gblWidgetHost->planetForm ? gblWidgetHost->planetForm->Top() : 0);
}

// The loader's lines that show the stored font and a locked widget's place.
constexpr int kStoredFontLine = 7;
constexpr int kLockedPlaceLine = 10;

// Shown in the default-editor box while debugging is off.
const char* const kExampleEditorPath = "e.g. ~/src/orvo/CMakeLists.txt";

}  // namespace

void planetPrefs::populatePrefsComboBoxes() {
    Procedure proc{"populatePrefsComboBoxes", kPrefsUnit};
    for (const ListDesign& list : prefsLists()) {
        QComboBox* box = nullptr;
        proc.step([&] { box = &comboBox(list.name); });
        if (!box) continue;
        // Filling a list selects nothing: it starts with no selection.
        const QSignalBlocker quiet(box);
        for (const ListItem& item : list.items) {
            proc.step([&] {
                const int at = list.insertAtTop ? 0 : box->count();
                box->insertItem(at, QString::fromUtf8(item.text.data(),
                                                      static_cast<qsizetype>(item.text.size())));
                if (item.data) box->setItemData(at, *item.data);
            });
        }
        box->setCurrentIndex(-1);
    }
}

void planetPrefs::adjustPrefsControls() {
    Procedure proc{"adjustPrefsControls", kPrefsUnit};
    proc.run([&] {
        const std::vector<const ControlDesign*> bound = boundControls();
        int lastLine = 0;
        for (const ControlDesign* design : bound)
            lastLine = std::max(lastLine, design->binding.loadLine);
        for (int line = 1; line <= lastLine; ++line) {
            proc.line(line);
            if (line == kStoredFontLine) showStoredFont();
            if (line == kLockedPlaceLine) showLockedPlace();
            for (const ControlDesign* design : bound)
                if (design->binding.loadLine == line) showSetting(*design);
        }
    });
}

void planetPrefs::showSetting(const ControlDesign& design) {
    const std::string& value = *design.binding.setting;
    switch (design.kind) {
        case ControlKind::CheckBox:
            setCheckValue(checkBox(design.name), numberOf(value));
            break;
        case ControlKind::ComboBox:
            setListIndex(comboBox(design.name), numberOf(value));
            break;
        case ControlKind::Slider:
            setSliderValue(slider(design.name), numberOf(value));
            break;
        default:
            setBoxText(textBox(design.name), value);
    }
}

std::string planetPrefs::settingText(const ControlDesign& design) const {
    switch (design.kind) {
        case ControlKind::CheckBox:
            return std::to_string(checkValue(checkBox(design.name)));
        case ControlKind::ComboBox:
            return std::to_string(comboBox(design.name).currentIndex());
        case ControlKind::Slider:
            return std::to_string(slider(design.name).value());
        default:
            return boxText(textBox(design.name));
    }
}

void planetPrefs::showStoredFont() {
    if (gblPrefsFont.empty()) return;
    changeFormFont(*this, gblPrefsFont, toInt16(val(gblPrefsFontSize)), false, false,
                   textToBool(gblPrefsFontItalics), colourSetting(gblPrefsFontColour));
}

// A locked widget shows where it is in the boxes of the screen's orientation.
void planetPrefs::showLockedPlace() {
    if (gblPreventDragging != "1") return;
    const bool landscape = gblScreenOrientation == "landscape";
    QLineEdit& x = textBox(landscape ? "txtLandscapeHoffset" : "txtPortraitHoffset");
    QLineEdit& y = textBox(landscape ? "txtLandscapeVoffset" : "txtPortraitYoffset");
    setBoxText(x, planetWindowLeft());
    setBoxText(y, planetWindowTop());
    x.setToolTip(QString::fromStdString("Last Sampled Form X Horizontal Position : " +
                                        gblMaximiseFormX + "px"));
    y.setToolTip(QString::fromStdString("Last Sampled Form Y Vertical Position : " +
                                        gblMaximiseFormY + "px"));
}

void planetPrefs::applyDependentRule(const char* list) {
    const std::string name = list;
    if (name == "cmbDebug") {
        const int selected = comboBox("cmbDebug").currentIndex();
        if (selected < 0) return;
        const bool on = selected == 1;
        setBoxText(textBox("txtDefaultEditor"), on ? gblDefaultEditor : kExampleEditorPath);
        for (const char* control :
             {"txtDefaultEditor", "btnDefaultEditor", "lblDefaultEditor", "lblDevelopmentNote"}) {
            this->control(control).setEnabled(on);
        }
    } else if (name == "cmbWidgetPosition") {
        const int selected = comboBox("cmbWidgetPosition").currentIndex();
        if (selected < 0) return;
        const bool byPercent = selected == 1;
        if (byPercent) {
            setListIndex(comboBox("cmbWidgetLandscape"), 0);
            setListIndex(comboBox("cmbWidgetPortrait"), 0);
        }
        for (const char* control :
             {"cmbWidgetLandscape", "cmbWidgetPortrait", "txtLandscapeHoffset",
              "txtLandscapeVoffset", "txtPortraitHoffset", "txtPortraitYoffset"}) {
            this->control(control).setEnabled(!byPercent);
        }
    }
}

}  // namespace orvo
