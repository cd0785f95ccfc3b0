#include "runtime/QtSystemTheme.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include "platform/Platform.h"

namespace orvo {

// Where the system answers itself (Windows), it is asked; elsewhere Qt's palette and
// style stand for it.
std::uint32_t QtSystemTheme::buttonFaceColour() {
    if (const auto colours = platform::systemColours()) return colours->buttonFace;
    const QColor colour = QApplication::palette().color(QPalette::Active, QPalette::Button);
    return static_cast<std::uint32_t>(colour.red()) |
           static_cast<std::uint32_t>(colour.green()) << 8 |
           static_cast<std::uint32_t>(colour.blue()) << 16;
}

bool QtSystemTheme::isThemeActive() {
    if (const auto colours = platform::systemColours()) return colours->themeActive;
    const QStyle* style = QApplication::style();
    return !style || style->name().compare("windows", Qt::CaseInsensitive) != 0;
}

}  // namespace orvo
