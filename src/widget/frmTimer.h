#pragma once

#include <QObject>
#include <memory>

#include "runtime/Timer.h"

namespace orvo {

// The invisible form that holds the program's three timers, all disabled when it is
// created.
class frmTimer {
  public:
    frmTimer();
    ~frmTimer();

    Timer& settingsTimer() { return *settingsTimer_; }
    Timer& rotationTimer() { return *rotationTimer_; }
    Timer& revealWidgetTimer() { return *revealWidgetTimer_; }

    static constexpr int kSettingsIntervalMs = 6000;
    static constexpr int kRotationIntervalMs = 2500;
    static constexpr int kRevealIntervalMs = 5000;

  private:
    QObject owner_;
    std::unique_ptr<Timer> settingsTimer_;
    std::unique_ptr<Timer> rotationTimer_;
    std::unique_ptr<Timer> revealWidgetTimer_;
};

// The timer form, created on first use.
frmTimer& timerForm();
bool timerFormLoaded();
// Unloads the form, which stops its timers.
void unloadTimerForm();

// The timers' handlers.
void settingsTimer_Timer();
void rotationTimer_Timer();
void revealWidgetTimer_Timer();

}  // namespace orvo
