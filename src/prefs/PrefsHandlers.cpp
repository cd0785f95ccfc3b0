// What a change of each control of the preferences window calls, from the control's
// row: the controls that edit a setting and the buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "prefs/planetPrefs.h"

namespace orvo {

namespace {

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
                changed = [this, handler = procedureOf(design->name)] { (this->*handler)(); };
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
    for (const ControlDesign& design : prefsControls()) {
        if (design.kind != ControlKind::CommandButton) continue;
        if (const Handler handler = procedureOf(design.name))
            connect(&button(design.name), &QPushButton::clicked, this,
                    [this, handler] { (this->*handler)(); });
    }
}

}  // namespace orvo
