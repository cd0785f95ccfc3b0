#include "runtime/QtSystemTheme.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

namespace orvo {

std::uint32_t QtSystemTheme::buttonFaceColour() {
    const QColor colour = QApplication::palette().color(QPalette::Active, QPalette::Button);
    return static_cast<std::uint32_t>(colour.red()) |
           static_cast<std::uint32_t>(colour.green()) << 8 |
           static_cast<std::uint32_t>(colour.blue()) << 16;
}

bool QtSystemTheme::isThemeActive() {
    const QStyle* style = QApplication::style();
    return !style || style->name().compare("windows", Qt::CaseInsensitive) != 0;
}

}  // namespace orvo
