// What a change of each control of the preferences window calls.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <string>
#include <utility>

#include "prefs/planetPrefs.h"

namespace orvo {

void planetPrefs::connectHandlers() {
    using Handler = void (planetPrefs::*)();
    const std::pair<const char*, Handler> checkBoxes[] = {
        {"chkGenStartup", &planetPrefs::chkGenStartup_Click},
        {"chkGaugeFunctions", &planetPrefs::chkGaugeFunctions_Click},
        {"chkEnableTooltips", &planetPrefs::chkEnableTooltips_Click},
        {"chkEnableBalloonTooltips", &planetPrefs::chkEnableBalloonTooltips_Click},
        {"chkShowTaskbar", &planetPrefs::chkShowTaskbar_Click},
        {"chkEnableSounds", &planetPrefs::chkEnableSounds_Click},
        {"chkPreventDragging", &planetPrefs::chkPreventDragging_Click},
        {"chkIgnoreMouse", &planetPrefs::chkIgnoreMouse_Click},
        {"chkWidgetHidden", &planetPrefs::chkWidgetHidden_Click},
    };
    // A check box reports a change of its value, whoever makes it.
    connect(&checkBox("chkEnableResizing"), &QCheckBox::stateChanged, this,
            [this] { chkEnableResizing_Click(); });
    for (const auto& [name, handler] : checkBoxes)
        connect(&checkBox(name), &QCheckBox::stateChanged, this,
                [this, handler = handler] { (this->*handler)(); });

    const std::pair<const char*, Handler> lists[] = {
        {"cmbScrollWheelDirection", &planetPrefs::cmbScrollWheelDirection_Click},
        {"cmbAspectHidden", &planetPrefs::cmbAspectHidden_Click},
        {"cmbWidgetPosition", &planetPrefs::cmbWidgetPosition_Click},
        {"cmbWidgetLandscape", &planetPrefs::cmbWidgetLandscape_Click},
        {"cmbWidgetPortrait", &planetPrefs::cmbWidgetPortrait_Click},
        {"cmbDebug", &planetPrefs::cmbDebug_Click},
        {"cmbWindowLevel", &planetPrefs::cmbWindowLevel_Click},
        {"cmbHidingTime", &planetPrefs::cmbHidingTime_Click},
    };
    for (const auto& [name, handler] : lists)
        connect(&comboBox(name), &QComboBox::currentIndexChanged, this,
                [this, handler = handler] { (this->*handler)(); });

    for (const char* name : {"txtLandscapeHoffset", "txtLandscapeVoffset", "txtPortraitHoffset",
                             "txtPortraitYoffset"}) {
        const std::string procedure = std::string(name) + "_Change";
        connect(&textBox(name), &QLineEdit::textChanged, this,
                [this, procedure] { positionBox_Change(procedure.c_str()); });
    }
    for (const char* name :
         {"txtDblClickCommand", "txtOpenFile", "txtDefaultEditor", "txtPrefsFont"}) {
        const std::string procedure = std::string(name) + "_Change";
        connect(&textBox(name), &QLineEdit::textChanged, this,
                [this, procedure] { textBox_Change(procedure.c_str()); });
    }

    connect(&slider("sliGaugeSize"), &QSlider::valueChanged, this,
            [this] { sliGaugeSize_Change(); });
    connect(&slider("sliOpacity"), &QSlider::valueChanged, this, [this] { sliOpacity_Change(); });
    connect(&slider("sliOpacity"), &QSlider::sliderReleased, this, [this] { sliOpacity_Click(); });

    const std::pair<const char*, Handler> buttons[] = {
        {"btnSave", &planetPrefs::btnSave_Click},
        {"btnCancel", &planetPrefs::btnCancel_Click},
        {"btnHelp", &planetPrefs::btnHelp_Click},
        {"btnOpenFile", &planetPrefs::btnOpenFile_Click},
        {"btnDefaultEditor", &planetPrefs::btnDefaultEditor_Click},
        {"btnAboutDebugInfo", &planetPrefs::btnAboutDebugInfo_Click},
        {"btnDonate", &planetPrefs::btnDonate_Click},
        {"btnFacebook", &planetPrefs::btnFacebook_Click},
        {"btnUpdate", &planetPrefs::btnUpdate_Click},
        {"btnPrefsFont", &planetPrefs::btnPrefsFont_Click},
    };
    for (const auto& [name, handler] : buttons)
        connect(&button(name), &QPushButton::clicked, this,
                [this, handler = handler] { (this->*handler)(); });
}

}  // namespace orvo
