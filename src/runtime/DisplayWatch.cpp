/*
 * Restarts two single-shot timers on every screen notice, so changed runs 50 ms after the last
 * notice of a burst and settled runs 1200 ms after it. Each screen's geometry signal is connected
 * at construction, and again when a screen is added.
 */
#include "runtime/DisplayWatch.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace orvo {

DisplayWatch::DisplayWatch(std::function<void()> changed, std::function<void()> settled)
    : changed_(std::move(changed)),
      settled_(std::move(settled)),
      run_(new QTimer(this)),
      settle_(new QTimer(this)) {
    run_->setSingleShot(true);
    run_->setInterval(kRunMs);
    settle_->setSingleShot(true);
    settle_->setInterval(kSettleMs);
    connect(run_, &QTimer::timeout, this, [this] {
        if (changed_) changed_();
    });
    connect(settle_, &QTimer::timeout, this, [this] {
        if (settled_) settled_();
    });
    auto* application = qGuiApp;
    if (!application) return;
    // A new screen is watched before its notice counts, so its later geometry changes restart the
    // timers as well.
    connect(application, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watch(screen);
        heard();
    });
    connect(application, &QGuiApplication::screenRemoved, this, [this] { heard(); });
    connect(application, &QGuiApplication::primaryScreenChanged, this, [this] { heard(); });
    for (QScreen* screen : QGuiApplication::screens()) watch(screen);
}

void DisplayWatch::watch(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, [this] { heard(); });
}

// Starting an active timer restarts it: notices at 0, 30 and 70 ms give changed at 120 ms and
// settled at 1270 ms.
void DisplayWatch::heard() {
    run_->start();
    settle_->start();
}

}  // namespace orvo
