#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace orvo {

// A timer that calls its handler every interval while enabled. It belongs to its
// owner object and stops with it.
class Timer {
  public:
    Timer(QObject* owner, int intervalMs, bool enabled, std::function<void()> handler);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const;
    void setInterval(int intervalMs);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Runs the handler as a tick would (for tests and for callers that need a tick now).
    void tick();

  private:
    QTimer* timer_;
    bool enabled_ = false;
    std::function<void()> handler_;
};

}  // namespace orvo
