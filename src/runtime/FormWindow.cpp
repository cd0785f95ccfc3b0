#include "runtime/FormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>

#include "platform/Platform.h"
#include "runtime/DrawingContext.h"
#include "runtime/InputCodes.h"
#include "runtime/WidgetForm.h"

namespace orvo {

FormWindow::FormWindow(WidgetForm& form, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), form_(&form) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    // A desktop widget is seldom the active window: its hover text shows all the same.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : event->region()) painter.fillRect(rect, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!form_) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (auto& item : form_->widgets_) {
        WidgetBase& base = item.user->Widget();
        if (!base.visible() || !event->region().intersects(base.geometry())) continue;
        painter.save();
        painter.setClipRect(base.geometry());
        painter.translate(base.geometry().topLeft());
        DrawingContext CC(painter, form_->images_);
        base.events().W_Paint(CC, base.geometry().x(), base.geometry().y(), base.geometry().width(),
                              base.geometry().height());
        painter.restore();
        base.lastPainted_ =
            base.contentRegion().boundingRect().translated(base.geometry().topLeft());
    }
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    if (!form_) return;
    form_->windowPressed();
    const QPoint point = event->position().toPoint();
    if (WidgetBase* base = form_->widgetAt(point)) {
        base->events().W_MouseDown(buttonMask(event->button()), shiftMask(event->modifiers()),
                                   point.x() - base->geometry().x(),
                                   point.y() - base->geometry().y());
    }
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    if (form_ && form_->events_) {
        // Measured from where the window is now: a position the window system reports
        // against a place the window has since left would make a drag overshoot.
        const QPointF at = event->globalPosition() - QPointF(geometry().topLeft());
        form_->events_->MouseMove(*form_, buttonMask(event->buttons()),
                                  shiftMask(event->modifiers()), at.x(), at.y());
    }
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (form_ && form_->events_) {
        form_->events_->MouseUp(*form_, buttonMask(event->button()), shiftMask(event->modifiers()),
                                event->position().x(), event->position().y());
    }
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // The press of a double-click is a mouse-down as well.
    mousePressEvent(event);
    // Only the left button's double-click is the widget's double-click.
    if (event->button() != Qt::LeftButton) return;
    if (form_ && form_->events_) form_->events_->DblClick(*form_);
}

void FormWindow::wheelEvent(QWheelEvent* event) {
    if (!form_) return;
    const QPoint point = event->position().toPoint();
    WidgetBase* base = form_->widgetAt(point);
    if (!base) return;
    // One notch of a classic wheel is one line; finer wheels add up to whole lines.
    wheelRemainder_ += event->angleDelta().y();
    const int lines = wheelRemainder_ / 120;
    wheelRemainder_ -= lines * 120;
    if (lines == 0) return;
    base->events().W_MouseWheel(mouseKeyMask(event->buttons(), event->modifiers()),
                                event->angleDelta().y(), lines, event->globalPosition().x(),
                                event->globalPosition().y());
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (form_ && form_->events_) {
        form_->events_->KeyDown(*form_, virtualKeyCode(event->key()),
                                shiftMask(event->modifiers()));
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The widget closes through its own command, which saves its position first: a
    // close request from the window system is handed to the form's host for that.
    if (!event->spontaneous()) return;
    event->ignore();
    QTimer::singleShot(0, this, [this] {
        if (form_) form_->closeRequested();
    });
}

void FormWindow::recreate(Qt::WindowFlags flags) {
    // Another window type on the same native window would be withdrawn and mapped
    // again at once, which window managers can lose track of (the window stays
    // unmapped, or loses its level): a new native window avoids that.
    const QPoint position = pos();
    hide();
    destroy();
    setWindowFlags(flags);
    move(position);
    show();
}

void FormWindow::place(const QPoint& position) {
    placeGuard_->place(position);
}

void FormWindow::applyDockType() {
    QWindow* handle = windowHandle();
    if (!handle) return;
    // Qt's X11 window takes extra window types from this property whenever its flags
    // are applied (0x4 is its dock type); elsewhere the property means nothing.
    static const char* const kTypeProperty = "_q_xcb_wm_window_type";
    constexpr int kDockType = 0x4;
    const QVariant wanted = dockType_ ? QVariant(kDockType) : QVariant();
    if (handle->property(kTypeProperty) == wanted) return;
    handle->setProperty(kTypeProperty, wanted);
    // Flags are applied only when they change.
    const Qt::WindowFlags flags = handle->flags();
    handle->setFlags(flags ^ Qt::WindowDoesNotAcceptFocus);
    handle->setFlags(flags);
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && form_ && !isActiveWindow())
        form_->windowDeactivated();
}

void FormWindow::setVisible(bool visible) {
    // The type and the states go on the native window before it is mapped.
    if (visible) {
        create();
        applyDockType();
        if (form_ && !isVisible()) form_->windowMapping();
    }
    QWidget::setVisible(visible);
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A new native window needs its shape again.
    if (form_) form_->windowShown(!event->spontaneous());
    // The native window may be new (a change of window type makes one): watch it.
    if (QWindow* handle = windowHandle()) {
        handle->removeEventFilter(this);
        handle->installEventFilter(this);
    }
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && form_ && watched == windowHandle() &&
        windowHandle()->isExposed())
        form_->windowExposed();
    return QWidget::eventFilter(watched, event);
}

bool FormWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    // Where the system stacks windows itself, a window below all others stays there
    // when it is activated or clicked.
    if (form_) platform::keepAtStackLevel(message, static_cast<int>(form_->zOrder()));
    return QWidget::nativeEvent(eventType, message, result);
}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && form_) {
        auto* help = static_cast<QHelpEvent*>(event);
        WidgetBase* base = form_->widgetAt(help->pos());
        if (base && !base->ToolTip.empty()) {
            const ToolTipWidget& tip = sharedToolTipWidget();
            QFont font(QString::fromStdString(tip.FontName));
            if (tip.FontSize > 0) font.setPointSizeF(tip.FontSize);
            QToolTip::setFont(font);
            QToolTip::showText(help->globalPos(), QString::fromStdString(base->ToolTip), this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}

}  // namespace orvo
