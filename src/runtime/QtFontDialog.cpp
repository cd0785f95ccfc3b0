/*
 * Runs Qt's own font dialog on a LogFont record. Height in pixels is converted to points through
 * the primary screen's vertical DPI on the way in, and back on the way out. The face name is a
 * fixed byte array, read and written as Latin-1 and kept zero-terminated.
 */
#include "runtime/QtFontDialog.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace orvo {

namespace {

QString faceName(const LogFont& font) {
    const auto* bytes = reinterpret_cast<const char*>(font.faceName.data());
    return QString::fromLatin1(bytes,
                               static_cast<qsizetype>(qstrnlen(bytes, font.faceName.size())));
}

void setFaceName(LogFont& font, const QString& face) {
    font.faceName.fill(0);
    const QByteArray latin = face.toLatin1();
    // Copies one byte less than the array holds, so the last byte stays the terminating zero even
    // for a face name that is too long.
    const auto length = std::min<qsizetype>(latin.size(), font.faceName.size() - 1);
    std::copy(latin.begin(), latin.begin() + length, font.faceName.begin());
}

double logPixelsY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 96 dots per inch is assumed.
    return screen ? screen->logicalDotsPerInchY() : 96;
}

}  // namespace

bool QtFontDialog::chooseFont(ChooseFontRecord& record) {
    if (!record.logFont) return false;
    LogFont& logFont = *record.logFont;

    QFont initial(faceName(logFont));
    // The sign of the height is ignored. For example, -16 at 96 dpi gives 16 * 72 / 96 = 12
    // points, and a height of zero keeps the default size.
    if (logFont.height != 0) initial.setPointSizeF(std::abs(logFont.height) * 72.0 / logPixelsY());
    if (logFont.weight > 0) initial.setWeight(QFont::Weight(std::clamp(logFont.weight, 1, 1000)));
    initial.setItalic(logFont.italic != 0);
    initial.setUnderline(logFont.underline != 0);
    // The face asked for, or the installed face that stands in for it.
    initial.setFamily(QFontInfo(initial).family());

    QFontDialog dialog(initial);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (!(record.flags & kCfEffects)) {
        // Underline, strike-out and colour are not offered.
        for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) group->hide();
    }
    if (dialog.exec() != QDialog::Accepted) return false;

    const QFont chosen = dialog.selectedFont();
    setFaceName(logFont, chosen.family());
    logFont.weight = chosen.weight();
    logFont.italic = chosen.italic() ? 1 : 0;
    logFont.underline = chosen.underline() ? 1 : 0;
    logFont.strikeOut = chosen.strikeOut() ? 1 : 0;
    // The height is written back negative. For example, 12 points at 96 dpi gives -16, and
    // pointSize is in tenths, so 12 points becomes 120.
    logFont.height =
        -static_cast<std::int32_t>(std::lround(chosen.pointSizeF() * logPixelsY() / 72));
    record.pointSize = static_cast<std::int32_t>(std::lround(chosen.pointSizeF() * 10));
    return true;
}

}  // namespace orvo
