/*
 * Implements the balloon tooltip as a top-level tool-tip window that follows its control through
 * an event filter and two single-shot timers. hovered() starts the delay timer. When that timer
 * fires, popUp() places the window under the pointer, shows it and starts the visible timer, whose
 * timeout hides it again. The filter cancels both timers on Leave, Hide or a press, and
 * shownThisHover_ blocks a second pop-up until the next Enter. contentSize() fixes the window size
 * once, in the constructor, and paintEvent lays out the same margins, stem and heading row, so the
 * two must change together.
 */
#include "prefs/BalloonTip.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>

namespace orvo {

namespace {

// These four sizes are shared by contentSize, popUp and paintEvent, so changing one changes both
// the window's size and its drawing.
constexpr int kMargin = 8;     // inside the outline
constexpr int kStem = 12;      // height of the point above the body
constexpr int kStemLeft = 16;  // where the point starts, from the body's left
constexpr int kIconSize = 16;

// The heading is measured and drawn with this same bold copy, so its measured width matches the
// width it is drawn at.
QFont titleFont(const QFont& base) {
    QFont font = base;
    font.setBold(true);
    return font;
}

}  // namespace

// CRLF pairs become single newlines, so measuring and drawing each see one break per line.
BalloonTip::BalloonTip(QWidget& control, const QString& title, const QString& text, int icon,
                       int initialDelayMs, int visibleTimeMs)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      control_(&control),
      title_(title),
      text_(QString(text).replace("\r\n", "\n")),
      icon_(icon) {
    // Together with Qt::WindowDoesNotAcceptFocus, this keeps the keyboard focus in the control's
    // window when the balloon appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // The font must be set before resize(contentSize()), because contentSize measures with font().
    setFont(QApplication::font("QTipLabel"));
    setPalette(QApplication::palette("QTipLabel"));
    resize(contentSize());

    delay_.setSingleShot(true);
    delay_.setInterval(initialDelayMs);
    connect(&delay_, &QTimer::timeout, this, [this] { popUp(); });
    visible_.setSingleShot(true);
    visible_.setInterval(visibleTimeMs);
    connect(&visible_, &QTimer::timeout, this, [this] { hide(); });
    // The filter is removed in the destructor; control_ is a QPointer, so if the control is
    // destroyed first it reads null and removal is skipped.
    control.installEventFilter(this);
}

BalloonTip::~BalloonTip() {
    if (control_) control_->removeEventFilter(this);
}

void BalloonTip::hovered() {
    // Repeated hover calls neither restart a running delay nor bring back a balloon already shown
    // during this hover.
    if (isVisible() || shownThisHover_ || delay_.isActive()) return;
    delay_.start();
}

bool BalloonTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == control_) {
        if (event->type() == QEvent::Leave || event->type() == QEvent::Hide ||
            event->type() == QEvent::MouseButtonPress) {
            delay_.stop();
            visible_.stop();
            hide();
            // A press ends this hover's balloon; leaving starts a new hover.
            shownThisHover_ = event->type() == QEvent::MouseButtonPress;
        } else if (event->type() == QEvent::Enter) {
            shownThisHover_ = false;
        }
    }
    // Always returns false, so the control still receives every event it is watched for.
    return false;
}

void BalloonTip::popUp() {
    // If the control was hidden or destroyed while the delay ran, nothing is shown.
    if (!control_ || !control_->isVisible()) return;
    // The point of the balloon touches the pointer from below, kept on the screen.
    QPoint at = QCursor::pos() + QPoint(-kStemLeft - kStem / 2, 16);
    if (const QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) {
        const QRect area = screen->availableGeometry();
        // std::max keeps the upper bound at or above the lower one when the balloon is wider than
        // the area. Example: area 0..1919, width 300, pointer x 1900: x is 1878, clamped to 1619.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(at);
    show();
    raise();
    // Set after showing, so later hovered() calls in this hover return early.
    shownThisHover_ = true;
    visible_.start();
}

// No word-wrap flag is given, so the text breaks only at its newlines. The 2000-pixel box just
// gives it room. Example: text 200 wide gives a width of 200 + 16 + 1 = 217.
QSize BalloonTip::contentSize() const {
    const QFontMetrics body(font());
    const QFontMetrics heading(titleFont(font()));
    const QRect textRect =
        body.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::TextExpandTabs, text_);
    int width = textRect.width();
    int height = textRect.height();
    if (!title_.isEmpty() || icon_ != 0) {
        width = std::max(width, (icon_ ? kIconSize + 6 : 0) + heading.horizontalAdvance(title_));
        height += std::max(kIconSize, heading.height()) + 4;
    }
    return {width + 2 * kMargin + 1, height + 2 * kMargin + kStem + 1};
}

void BalloonTip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offsets put the 1-px pen on pixel centres; the band kStem high above the body
    // is left for the stem.
    const QRectF body(0.5, kStem + 0.5, width() - 1.0, height() - kStem - 1.0);
    QPainterPath outline;
    outline.addRoundedRect(body, 6, 6);
    QPainterPath stem;
    // The stem's base starts 1 px inside the body, so the union below overlaps and leaves no line
    // across the base.
    stem.moveTo(kStemLeft, body.top() + 1);
    stem.lineTo(kStemLeft + kStem / 2.0, 0.5);
    stem.lineTo(kStemLeft + kStem, body.top() + 1);
    stem.closeSubpath();
    outline = outline.united(stem);
    painter.setPen(QPen(palette().color(QPalette::ToolTipText), 1));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawPath(outline);

    int y = kStem + kMargin;
    painter.setPen(palette().color(QPalette::ToolTipText));
    if (!title_.isEmpty() || icon_ != 0) {
        int x = kMargin;
        const QFontMetrics heading(titleFont(font()));
        const int line = std::max(kIconSize, heading.height());
        if (icon_ != 0) {
            const QStyle::StandardPixmap kinds[] = {QStyle::SP_MessageBoxInformation,
                                                    QStyle::SP_MessageBoxWarning,
                                                    QStyle::SP_MessageBoxCritical};
            // icon_ is clamped to 1..3 for information, warning and critical, so 7 shows critical
            // and -1 shows information.
            const QIcon icon = style()->standardIcon(kinds[std::clamp(icon_, 1, 3) - 1]);
            icon.paint(&painter, QRect(x, y + (line - kIconSize) / 2, kIconSize, kIconSize));
            x += kIconSize + 6;
        }
        painter.setFont(titleFont(font()));
        painter.drawText(QRect(x, y, width() - x - kMargin, line), Qt::AlignLeft | Qt::AlignVCenter,
                         title_);
        // Advances by the heading row plus 4, the same amount contentSize adds.
        y += line + 4;
    }
    painter.setFont(font());
    painter.drawText(QRect(kMargin, y, width() - 2 * kMargin, height() - y - kMargin),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, text_);
}

}  // namespace orvo
