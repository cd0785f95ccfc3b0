/*
 * Wraps a QTimer owned by the given object and calls the handler through tick on each timeout.
 * enabled_ records the last value passed to setEnabled.
 */
#include "runtime/Timer.h"

namespace orvo {

Timer::Timer(QObject* owner, int intervalMs, bool enabled, std::function<void()> handler)
    : timer_(new QTimer(owner)), handler_(std::move(handler)) {
    timer_->setInterval(intervalMs);
    timer_->setTimerType(Qt::CoarseTimer);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { tick(); });
    setEnabled(enabled);
}

Timer::~Timer() {
    delete timer_;
}

int Timer::Interval() const {
    return timer_->interval();
}

void Timer::setInterval(int intervalMs) {
    timer_->setInterval(intervalMs);
}

void Timer::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) {
        // An active timer is not restarted, so enabling it again keeps its current countdown.
        if (!timer_->isActive()) timer_->start();
    } else {
        timer_->stop();
    }
}

void Timer::tick() {
    if (handler_) handler_();
}

}  // namespace orvo
