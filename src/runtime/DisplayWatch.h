#pragma once

#include <QObject>
#include <functional>

class QScreen;
class QTimer;

namespace orvo {

// Hears the window system say that the monitors changed (one added, taken away,
// resized, moved or made the primary one), however briefly: `changed` runs once a run
// of such news is over, `settled` once nothing more has come for a while (a window
// manager moves windows off a monitor that went away after the news).
class DisplayWatch : public QObject {
  public:
    DisplayWatch(std::function<void()> changed, std::function<void()> settled);

    static constexpr int kRunMs = 50;
    static constexpr int kSettleMs = 1200;

  private:
    void watch(QScreen* screen);
    void heard();

    std::function<void()> changed_;
    std::function<void()> settled_;
    QTimer* run_;
    QTimer* settle_;
};

}  // namespace orvo
