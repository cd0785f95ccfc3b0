// The preferences window's lists and the values its controls show.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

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
        proc.line(1);
        setCheckValue(checkBox("chkGaugeFunctions"), numberOf(gblGaugeFunctions));
        setCheckValue(checkBox("chkGenStartup"), numberOf(gblStartup));
        proc.line(2);
        setSliderValue(slider("sliGaugeSize"), numberOf(gblGaugeSize));
        proc.line(3);
        setListIndex(comboBox("cmbScrollWheelDirection"), numberOf(gblScrollWheelDirection));
        proc.line(4);
        setCheckValue(checkBox("chkEnableTooltips"), numberOf(gblEnableTooltips));
        setCheckValue(checkBox("chkEnableBalloonTooltips"), numberOf(gblEnableBalloonTooltips));
        setCheckValue(checkBox("chkShowTaskbar"), numberOf(gblShowTaskbar));
        setCheckValue(checkBox("chkEnableSounds"), numberOf(gblEnableSounds));
        proc.line(5);
        setListIndex(comboBox("cmbDebug"), numberOf(gblDebug));
        proc.line(6);
        setBoxText(textBox("txtDblClickCommand"), gblDblClickCommand);
        setBoxText(textBox("txtOpenFile"), gblOpenFile);
        setBoxText(textBox("txtDefaultEditor"), gblDefaultEditor);
        proc.line(7);
        if (!gblPrefsFont.empty()) {
            changeFormFont(*this, gblPrefsFont, toInt16(val(gblPrefsFontSize)), false, false,
                           textToBool(gblPrefsFontItalics), colourSetting(gblPrefsFontColour));
        }
        proc.line(8);
        setBoxText(textBox("txtPrefsFont"), gblPrefsFont);
        setBoxText(textBox("txtPrefsFontSize"), gblPrefsFontSize);
        proc.line(9);
        setListIndex(comboBox("cmbAspectHidden"), numberOf(gblAspectHidden));
        setListIndex(comboBox("cmbWidgetPosition"), numberOf(gblWidgetPosition));
        proc.line(10);
        if (gblPreventDragging == "1") {
            const bool landscape = gblScreenOrientation == "landscape";
            QLineEdit& x = textBox(landscape ? "txtLandscapeHoffset" : "txtPortraitHoffset");
            QLineEdit& y = textBox(landscape ? "txtLandscapeVoffset" : "txtPortraitYoffset");
            setBoxText(x, planetWindowLeft());
            setBoxText(y, planetWindowTop());
            x.setToolTip(QString::fromStdString(
                "Last Sampled Form X Horizontal Position : " + gblMaximiseFormX + "px"));
            y.setToolTip(QString::fromStdString(
                "Last Sampled Form Y Vertical Position : " + gblMaximiseFormY + "px"));
        }
        proc.line(11);
        setListIndex(comboBox("cmbWidgetLandscape"), numberOf(gblWidgetLandscape));
        setListIndex(comboBox("cmbWidgetPortrait"), numberOf(gblWidgetPortrait));
        proc.line(12);
        setBoxText(textBox("txtLandscapeHoffset"), gblLandscapeHoffset);
        setBoxText(textBox("txtLandscapeVoffset"), gblLandscapeYoffset);
        setBoxText(textBox("txtPortraitHoffset"), gblPortraitHoffset);
        setBoxText(textBox("txtPortraitYoffset"), gblPortraitYoffset);
        proc.line(13);
        setListIndex(comboBox("cmbWindowLevel"), numberOf(gblWindowLevel));
        proc.line(14);
        setCheckValue(checkBox("chkIgnoreMouse"), numberOf(gblIgnoreMouse));
        setCheckValue(checkBox("chkPreventDragging"), numberOf(gblPreventDragging));
        proc.line(15);
        setSliderValue(slider("sliOpacity"), numberOf(gblOpacity));
        proc.line(16);
        setCheckValue(checkBox("chkWidgetHidden"), numberOf(gblWidgetHidden));
        proc.line(17);
        setListIndex(comboBox("cmbHidingTime"), numberOf(gblHidingTime));
    });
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
