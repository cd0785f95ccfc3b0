#pragma once

#include <QObject>

class QLabel;

namespace orvo {

// Keeps the two dots of the version line between its three numbers whatever the font,
// its size and the window's scale: the first midway between the first two numbers as
// they are drawn, the second midway between the last two. The dots' label keeps its
// caption; the space between its dots is widened or narrowed to fit.
class VersionDots : public QObject {
  public:
    VersionDots(QLabel& dots, QLabel& major, QLabel& minor, QLabel& revision);

    void place();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel& dots_;
    QLabel& major_;
    QLabel& minor_;
    QLabel& revision_;
    bool placing_ = false;
};

}  // namespace orvo
