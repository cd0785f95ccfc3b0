#include "runtime/PlaceGuard.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace orvo {

PlaceGuard::PlaceGuard(QWidget& window, int afterExposedMs)
    : QObject(&window), window_(window), afterExposedMs_(afterExposedMs), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { guarded_ = false; });
    window_.installEventFilter(this);
}

void PlaceGuard::place(const QPoint& position) {
    if (guarded_) placedAt_ = position;
    window_.move(position);
}

void PlaceGuard::watchHandle() {
    // The native window may be new (a change of window type makes one).
    if (QWindow* handle = window_.windowHandle()) {
        handle->removeEventFilter(this);
        handle->installEventFilter(this);
    }
}

bool PlaceGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        switch (event->type()) {
            case QEvent::Show:
                // Shown by the program, not again by the window manager.
                if (!event->spontaneous()) {
                    placedAt_ = window_.pos();
                    guarded_ = true;
                    ending_ = false;
                    retries_ = 0;
                    timer_->stop();
                }
                watchHandle();
                break;
            case QEvent::Move:
                // A move the window system reports that the program did not make.
                if (guarded_ && event->spontaneous() && window_.isVisible() &&
                    window_.pos() != placedAt_ && retries_ < kRetries) {
                    ++retries_;
                    window_.move(placedAt_);
                }
                break;
            default:
                break;
        }
    } else if (event->type() == QEvent::Expose && watched == window_.windowHandle() &&
               window_.windowHandle()->isExposed() && guarded_ && !ending_) {
        // Some move it only after it is first exposed: the guard may last a while longer.
        ending_ = true;
        if (window_.pos() != placedAt_) window_.move(placedAt_);
        timer_->start(afterExposedMs_);
    }
    return false;
}

}  // namespace orvo
