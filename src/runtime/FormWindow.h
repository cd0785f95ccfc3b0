#pragma once

#include <QWidget>

namespace orvo {

class WidgetForm;

// The native window behind a WidgetForm: translucent, frameless, painting the form's
// widgets and passing mouse and key events on.
class FormWindow : public QWidget {
    Q_OBJECT
  public:
    FormWindow(WidgetForm& form, Qt::WindowFlags flags);
    void detach() { form_ = nullptr; }
    // Gives a shown window new flags on a new native window, where it was.
    void recreate(Qt::WindowFlags flags);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    WidgetForm* form_;
    int wheelRemainder_ = 0;
};

}  // namespace orvo
