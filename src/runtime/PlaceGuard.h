#pragma once

#include <QObject>
#include <QPoint>

class QTimer;
class QWidget;

namespace orvo {

// Keeps a top-level window where the program put it while it appears: some window
// managers move a window as they map it, or just after it is first exposed (one that
// places windows by its own rules, one that pushes a window taller than the screen to
// the top edge). Such a move is undone, a few times at most: a window manager that
// insists is given in to.
class PlaceGuard : public QObject {
  public:
    // `afterExposedMs`: how long the guard lasts once the window is first on screen.
    PlaceGuard(QWidget& window, int afterExposedMs);

    // The program moves the window (while it appears this is its place from then on).
    void place(const QPoint& position);

    bool eventFilter(QObject* watched, QEvent* event) override;

    static constexpr int kRetries = 3;

  private:
    void watchHandle();

    QWidget& window_;
    QPoint placedAt_;
    bool guarded_ = false;
    bool ending_ = false;
    int retries_ = 0;
    int afterExposedMs_;
    QTimer* timer_;
};

}  // namespace orvo
