/*
 * Moves values between the preferences controls and their setting strings, driven by the design
 * table from prefsControls() and the bound entries from boundControls(). fillLists fills combo
 * boxes from their item lists, and showSettings then loads each bound setting on its loadLine,
 * calling the caller's per-line work first. copyToSettings writes control values back as text, and
 * applyDependences enables or disables controls from a list's selection. Controls are found by
 * design name through controls_.
 */
#include "prefs/PrefsBoundValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <vector>

#include "common/NumberText.h"
#include "common/Procedure.h"
#include "prefs/ControlValues.h"
#include "prefs/PrefsControls.h"

namespace orvo {

namespace {

// The number a setting holds, to the nearest whole number (non-numbers are 0).
std::int32_t numberOf(const std::string& setting) {
    return toInt32(val(setting));
}

// Pointer and length are passed, so the view need not end in a zero.
QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void PrefsBoundValues::fillLists(Procedure& procedure) {
    for (const ControlDesign& design : prefsControls()) {
        // Designs with no list items, which includes every non-list control, are skipped.
        if (design.list.items.empty()) continue;
        QComboBox* box = nullptr;
        procedure.step([&] { box = &controls_.get<QComboBox>(design.name); });
        // box stays null unless the lookup inside step completed, and that list is then skipped.
        if (!box) continue;
        // Filling a list selects nothing: it starts with no selection.
        const QSignalBlocker quiet(box);
        for (const ListItem& item : design.list.items) {
            procedure.step([&] {
                // With insertAtTop, each item goes to position 0, so A, B, C end up as C, B, A.
                const int at = design.list.insertAtTop ? 0 : box->count();
                box->insertItem(at, qText(item.text));
                if (item.data) box->setItemData(at, *item.data);
            });
        }
        // Inserting into an empty combo box selects its first item, so the selection is cleared
        // here.
        box->setCurrentIndex(-1);
    }
}

void PrefsBoundValues::showSettings(Procedure& procedure,
                                    const std::function<void(int line)>& ownLine) {
    const std::vector<const ControlDesign*> bound = boundControls();
    int lastLine = 0;
    for (const ControlDesign* design : bound)
        lastLine = std::max(lastLine, design->binding.loadLine);
    for (int line = 1; line <= lastLine; ++line) {
        procedure.line(line);
        ownLine(line);
        for (const ControlDesign* design : bound)
            if (design->binding.loadLine == line) showSetting(*design);
    }
}

void PrefsBoundValues::showSetting(const ControlDesign& design) {
    // The value is read through the binding's setting pointer, which copyToSettings writes back
    // through.
    const std::string& value = *design.binding.setting;
    switch (design.kind) {
        case ControlKind::CheckBox:
            setCheckValue(controls_.get<QCheckBox>(design.name), numberOf(value));
            break;
        case ControlKind::ComboBox:
            setListIndex(controls_.get<QComboBox>(design.name), numberOf(value));
            break;
        case ControlKind::Slider:
            setSliderValue(controls_.get<QSlider>(design.name), numberOf(value));
            break;
        // Any kind other than the three above is treated as a line edit.
        default:
            setBoxText(controls_.get<QLineEdit>(design.name), value);
    }
}

void PrefsBoundValues::copyToSettings() const {
    for (const ControlDesign* design : boundControls()) {
        // A disabled control with this flag leaves its setting alone, so text that
        // applyDependences puts in a disabled box is not saved.
        if ((design->binding.flags & kCopiedWhileEnabled) &&
            !controls_.control(design->name).isEnabled())
            continue;
        *design->binding.setting = settingText(*design);
    }
}

std::string PrefsBoundValues::settingText(const ControlDesign& design) const {
    switch (design.kind) {
        case ControlKind::CheckBox:
            // The decimal text matches what showSetting reads with numberOf, so values round-trip;
            // a list with no selection writes "-1".
            return std::to_string(checkValue(controls_.get<QCheckBox>(design.name)));
        case ControlKind::ComboBox:
            return std::to_string(controls_.get<QComboBox>(design.name).currentIndex());
        case ControlKind::Slider:
            return std::to_string(controls_.get<QSlider>(design.name).value());
        default:
            return boxText(controls_.get<QLineEdit>(design.name));
    }
}

void PrefsBoundValues::applyDependences(std::string_view list) {
    const int selected = controls_.get<QComboBox>(list).currentIndex();
    // With no selection in the list, no dependent control changes.
    if (selected < 0) return;
    for (const ControlDesign& design : prefsControls()) {
        const Dependence& rule = design.dependence;
        if (rule.list != list) continue;
        const bool on = selected == rule.enabledAt;
        // The box shows its setting while on and textWhileOff while off; the setting itself is not
        // changed here.
        if (!rule.textWhileOff.empty())
            setBoxText(controls_.get<QLineEdit>(design.name),
                       on ? *design.binding.setting : std::string(rule.textWhileOff));
        // A dependent list with no items raises here, since index 0 is out of range.
        if (!on && rule.firstItemWhileOff) setListIndex(controls_.get<QComboBox>(design.name), 0);
        controls_.control(design.name).setEnabled(on);
    }
}

}  // namespace orvo
