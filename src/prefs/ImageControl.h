#pragma once

#include <QImage>
#include <QWidget>
#include <string>

namespace orvo {

// A picture loaded from a file and scaled to the control, as the tab buttons show
// them. It reports mouse presses and releases of any button; when it takes the
// keyboard focus, Space or Enter press and release it like the left button.
class ImageControl : public QWidget {
    Q_OBJECT
  public:
    explicit ImageControl(QWidget* parent);

    // Loads a picture file; false, and the picture as it was, when it cannot be read.
    bool loadPicture(const std::string& path);

  signals:
    // Button: 1 left, 2 right, 4 middle.
    void mouseDown(int button);
    void mouseUp(int button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    QImage picture_;
};

// Screen readers see a focusable picture as a page tab named after its tab.
void installImageControlAccessibility();

}  // namespace orvo
