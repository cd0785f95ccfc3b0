/*
 * Converts between controls and the numbers or text that settings hold, calling raiseError with an
 * error code for a value a control cannot take. Setters avoid reporting a change: the slider's
 * signals are blocked, and text is set only when it differs. The colour helpers unpack a
 * 0x00BBGGRR number and derive a lighter disabled text colour.
 */
#include "prefs/ControlValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

#include "common/NumberText.h"
#include "common/RuntimeError.h"

namespace orvo {

// Values 0 and 1 leave the box's tristate setting as it was; only 2 turns it on.
void setCheckValue(QCheckBox& box, std::int32_t value) {
    switch (value) {
        case 0:
            box.setCheckState(Qt::Unchecked);
            break;
        case 1:
            box.setCheckState(Qt::Checked);
            break;
        case 2:
            box.setTristate(true);
            box.setCheckState(Qt::PartiallyChecked);
            break;
        default:
            raiseError(kErrInvalidPropertyValue);
    }
}

// Any state other than checked or partly checked reads as 0.
int checkValue(const QCheckBox& box) {
    switch (box.checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

// A partly checked box counts as not ticked.
bool isTicked(const QCheckBox& box) {
    return box.checkState() == Qt::Checked;
}

void setListIndex(QComboBox& list, std::int32_t index) {
    // With 3 items, -1 through 2 are accepted and -1 clears the selection; 3 raises.
    if (index < -1 || index >= list.count()) raiseError(kErrInvalidPropertyValue);
    list.setCurrentIndex(index);
}

void setSliderValue(QSlider& slider, std::int32_t value) {
    // The blocker lasts to the end of the function, so valueChanged never reaches handlers;
    // QSlider itself moves an out-of-range value to its nearest end.
    const QSignalBlocker quiet(slider);
    slider.setValue(value);
}

void setBoxText(QLineEdit& box, const std::string& text) {
    const QString value = QString::fromStdString(text);
    // Equal text skips setText, so no textChanged is emitted.
    if (box.text() != value) box.setText(value);
}

std::string boxText(const QLineEdit& box) {
    return box.text().toStdString();
}

std::int32_t colourSetting(const std::string& text) {
    if (!isNumericText(text)) raiseError(kErrTypeMismatch);
    return toInt32(val(text));
}

QColor colourOf(std::uint32_t colourNumber) {
    // The low byte is red, the next green and the third blue; the top byte is ignored. Example:
    // 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(static_cast<int>(colourNumber & 0xFF), static_cast<int>(colourNumber >> 8 & 0xFF),
                  static_cast<int>(colourNumber >> 16 & 0xFF));
}

void setTextColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    // Integer arithmetic truncates. Example: 0 becomes 255*43/100 = 109, and 200 becomes 200 +
    // 55*43/100 = 223.
    const auto towardsWhite = [](int channel) { return channel + (255 - channel) * 43 / 100; };
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    palette.setColor(QPalette::Disabled, role,
                     QColor(towardsWhite(colour.red()), towardsWhite(colour.green()),
                            towardsWhite(colour.blue())));
}

}  // namespace orvo
