#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;

namespace orvo {

// Values of controls as settings hold them. Setting a value a control cannot take
// raises error 380 (Invalid property value); a value equal to the current one is no
// change and reports none.

// A check box's value: 0 unticked, 1 ticked, 2 greyed.
void setCheckValue(QCheckBox& box, std::int32_t value);
int checkValue(const QCheckBox& box);
bool isTicked(const QCheckBox& box);

// A list's selected position, -1 for none.
void setListIndex(QComboBox& list, std::int32_t index);

// A slider takes any number and shows the nearest end for one outside its range; a
// value set here is not reported as the user's change.
void setSliderValue(QSlider& slider, std::int32_t value);

void setBoxText(QLineEdit& box, const std::string& text);
std::string boxText(const QLineEdit& box);

// A colour setting (decimal 0x00BBGGRR) as a 32-bit number; error 13 for text that
// is not a number.
std::int32_t colourSetting(const std::string& text);
QColor colourOf(std::uint32_t colourNumber);

// A text colour for a control while it is enabled; disabled, it is drawn the colour
// taken part of the way towards white (black becomes the grey desktops give disabled
// text).
void setTextColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour);

}  // namespace orvo
