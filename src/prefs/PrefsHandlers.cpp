// What a change of each control of the preferences window calls: the controls that
// edit a setting from their rows, the buttons from the list below.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "common/RuntimeError.h"
#include "prefs/planetPrefs.h"

namespace orvo {

namespace {

using Handler = void (planetPrefs::*)();

// The controls whose change has a procedure of its own.
constexpr std::pair<std::string_view, Handler> kOwnProcedures[] = {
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
};

constexpr std::pair<std::string_view, Handler> kButtons[] = {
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

Handler ownProcedureOf(std::string_view control) {
    for (const auto& [name, handler] : kOwnProcedures)
        if (name == control) return handler;
    raiseError(kErrObjectNotSet);
}

// A save-only change is reported as the control's click, or a text box's change.
std::string saveOnlyProcedure(const ControlDesign& design) {
    return std::string(design.name) + (design.kind == ControlKind::TextBox ? "_Change" : "_Click");
}

}  // namespace

void planetPrefs::connectHandlers() {
    for (const ControlDesign* design : boundControls()) {
        std::function<void()> changed;
        switch (design->binding.onChange) {
            case OnChange::Nothing:
                continue;
            case OnChange::SaveOnly:
                changed = [this, procedure = saveOnlyProcedure(*design)] {
                    saveOnlyChange(procedure);
                };
                break;
            case OnChange::Own:
                changed = [this, handler = ownProcedureOf(design->name)] { (this->*handler)(); };
                break;
        }
        // A control reports a change of its value, whoever makes it.
        switch (design->kind) {
            case ControlKind::CheckBox:
                connect(&checkBox(design->name), &QCheckBox::stateChanged, this, changed);
                break;
            case ControlKind::ComboBox:
                connect(&comboBox(design->name), &QComboBox::currentIndexChanged, this, changed);
                break;
            case ControlKind::Slider:
                connect(&slider(design->name), &QSlider::valueChanged, this, changed);
                break;
            default:
                connect(&textBox(design->name), &QLineEdit::textChanged, this, changed);
        }
    }
    // Letting go of the opacity slider is a change of its own.
    connect(&slider("sliOpacity"), &QSlider::sliderReleased, this,
            [this] { saveOnlyChange("sliOpacity_Click"); });
    connect(&checkBox("chkEnableResizing"), &QCheckBox::stateChanged, this,
            [this] { chkEnableResizing_Click(); });
    for (const auto& [name, handler] : kButtons)
        connect(&button(name), &QPushButton::clicked, this,
                [this, handler = handler] { (this->*handler)(); });
}

}  // namespace orvo
