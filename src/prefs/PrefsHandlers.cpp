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
        // Letting go of a slider may be a change of its own.
        if (design->binding.flags & kReleaseIsAClick)
            connect(&slider(design->name), &QSlider::sliderReleased, this,
                    [this, procedure = std::string(design->name) + "_Click"] {
                        saveOnlyChange(procedure);
                    });
    }
    // The buttons, and the check boxes that edit no setting, have a procedure of their own.
    for (const ControlDesign& design : prefsControls()) {
        if (design.binding.setting) continue;
        const Handler handler = procedureOf(design.name);
        if (!handler) continue;
        const auto run = [this, handler] { (this->*handler)(); };
        if (design.kind == ControlKind::CommandButton)
            connect(&button(design.name), &QPushButton::clicked, this, run);
        else if (design.kind == ControlKind::CheckBox)
            connect(&checkBox(design.name), &QCheckBox::stateChanged, this, run);
    }
}

}  // namespace orvo
