#pragma once

#include <QObject>
#include <memory>

#include "runtime/DisplayWatch.h"
#include "runtime/Timer.h"

namespace orvo {

// The invisible form that holds the program's three timers, all disabled when it is
// created, and hears the monitors change between the rotation timer's ticks.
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
    std::unique_ptr<DisplayWatch> displayWatch_;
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
// The monitors changed: acted on at once as at a tick of the rotation timer, which would
// miss a change undone before its next tick.
void displaysChanged();
// The monitors have stayed the same for a while: the widget goes back to its place if a
// window manager moved it meanwhile.
void displaysSettled();

}  // namespace orvo
