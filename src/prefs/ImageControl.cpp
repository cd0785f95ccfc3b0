/*
 * Implements a picture widget that paints a loaded image stretched over its whole area, plus a
 * focus frame when it has the focus. Mouse presses and releases become mouseDown and mouseUp
 * carrying a button mask, and with keyboard focus a press key emits both at once.
 * installImageControlAccessibility registers a factory that presents the widget to assistive tools
 * as a page tab with a press action.
 */
#include "prefs/ImageControl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "runtime/InputCodes.h"

namespace orvo {

namespace {

// Auto-repeats are excluded, so holding the key gives one click, not a stream of them.
bool isPressKey(const QKeyEvent* event) {
    return !event->isAutoRepeat() &&
           (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
            event->key() == Qt::Key_Enter);
}

class AccessibleTabPicture : public QAccessibleWidget {
  public:
    explicit AccessibleTabPicture(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::PageTab) {
        addControllingSignal(QStringLiteral("mouseUp(int)"));
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // Only the press action is handled; it emits the same down-up pair with 1 as a keyboard click.
    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        // The factory creates this interface only for ImageControl widgets, which this cast relies
        // on.
        auto* picture = static_cast<ImageControl*>(widget());
        emit picture->mouseDown(1);
        emit picture->mouseUp(1);
    }
};

QAccessibleInterface* tabPictureFactory(const QString& className, QObject* object) {
    // Returning nullptr for every other class leaves them to the other factories or Qt's defaults.
    if (className == QLatin1String("orvo::ImageControl") && object && object->isWidgetType())
        return new AccessibleTabPicture(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    // The parent's background is painted first, so transparent parts of the picture, and a control
    // with no picture, show it.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

bool ImageControl::loadPicture(const std::string& path) {
    QImage picture(QString::fromStdString(path));
    // A failed read leaves picture_ and the display as they were.
    if (picture.isNull()) return false;
    picture_ = std::move(picture);
    update();
    return true;
}

void ImageControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (!picture_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Drawing into rect() stretches the picture to the control without keeping its aspect
        // ratio.
        painter.drawImage(rect(), picture_);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(buttonMask(event->button()));
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp(buttonMask(event->button()));
}

void ImageControl::keyPressEvent(QKeyEvent* event) {
    // A whole click at the press: the pressed picture takes this one's place, so the
    // key's release would go to whatever has the focus by then.
    if (focusPolicy() != Qt::NoFocus && isPressKey(event)) {
        emit mouseDown(1);
        emit mouseUp(1);
        return;
    }
    QWidget::keyPressEvent(event);
}

void ImageControl::keyReleaseEvent(QKeyEvent* event) {
    // Swallows the release matching a press handled above; with Qt::NoFocus, keys go to QWidget as
    // usual.
    if (focusPolicy() != Qt::NoFocus && isPressKey(event)) return;
    QWidget::keyReleaseEvent(event);
}

void installImageControlAccessibility() {
    // The static flag makes every call after the first do nothing, so the factory is registered
    // once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(tabPictureFactory);
}

}  // namespace orvo
