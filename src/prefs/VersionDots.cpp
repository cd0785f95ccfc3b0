/*
 * Filters the events of the dots label and the three number labels. Whenever one of them is
 * resized, moved, shown or changes font, place measures where the numbers' text is drawn, sets the
 * dots label's letter spacing and left indent, and lets the event go on unchanged.
 */
#include "prefs/VersionDots.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <cmath>

namespace orvo {

namespace {

// Where a label's text starts and ends, in its parent's pixels.
struct TextSpan {
    double left;
    double right;
};

TextSpan textSpan(const QLabel& label) {
    const double width = QFontMetricsF(label.font()).horizontalAdvance(label.text());
    const QRect inside = label.contentsRect();
    // Left, right and centred alignment are honoured, and the span is shifted by the label's x
    // into its parent's coordinates.
    double left = inside.left();
    if (label.alignment() & Qt::AlignRight)
        left = inside.right() + 1 - width;
    else if (label.alignment() & Qt::AlignHCenter)
        left = inside.left() + (inside.width() - width) / 2;
    left += label.x();
    return {left, left + width};
}

}  // namespace

VersionDots::VersionDots(QLabel& dots, QLabel& major, QLabel& minor, QLabel& revision)
    : QObject(&dots), dots_(dots), major_(major), minor_(minor), revision_(revision) {
    for (QLabel* label : {&dots_, &major_, &minor_, &revision_}) label->installEventFilter(this);
}

bool VersionDots::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::FontChange:
        case QEvent::Show:
            place();
            break;
        default:
            break;
    }
    return false;
}

void VersionDots::place() {
    // The setFont and setIndent calls below raise events on the dots label that come back here;
    // the flag stops that re-entry.
    if (placing_) return;
    placing_ = true;
    const TextSpan major = textSpan(major_), minor = textSpan(minor_);
    const TextSpan revision = textSpan(revision_);
    const double first = (major.right + minor.left) / 2;
    const double second = (minor.right + revision.left) / 2;

    // Every character's advance grows or shrinks by the same amount, so that the text up
    // to the last dot spans the distance between the two places.
    QFont font = dots_.font();
    // Spacing is reset first so the advances measure the font itself.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const QFontMetricsF metrics(font);
    const QString text = dots_.text();
    const double dot = metrics.horizontalAdvance(QLatin1Char('.'));
    const auto before = static_cast<double>(text.size() - 1);
    if (before > 0) {
        // The distance from the centre of the first character to the centre of the last, for a
        // text that starts with a dot: for "..", with a dot 4 wide, 4 - 2 + 2 = 4, and a gap of 30
        // then gives a spacing of 26.
        const double span = metrics.horizontalAdvance(text.left(text.size() - 1)) - dot / 2 +
                            metrics.horizontalAdvance(text.right(1)) / 2;
        font.setLetterSpacing(QFont::AbsoluteSpacing, (second - first - span) / before);
    }
    if (font.letterSpacing() != dots_.font().letterSpacing()) dots_.setFont(font);

    dots_.setAlignment((dots_.alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft);
    const double indent = first - dot / 2 - dots_.x() - dots_.contentsRect().left();
    dots_.setIndent(std::max(0, static_cast<int>(std::lround(indent))));
    placing_ = false;
}

}  // namespace orvo
