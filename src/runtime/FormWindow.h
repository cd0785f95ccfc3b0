#pragma once

#include <QWidget>

#include "runtime/PlaceGuard.h"

namespace orvo {

class WidgetForm;

// The native window behind a WidgetForm: translucent, frameless, painting the form's
// widgets and passing mouse and key events on.
class FormWindow : public QWidget {
    Q_OBJECT
  public:
    FormWindow(WidgetForm& form, Qt::WindowFlags flags);
    void detach() { form_ = nullptr; }
    WidgetForm* form() const { return form_; }
    // Gives a shown window new flags on a new native window, where it was.
    void recreate(Qt::WindowFlags flags);
    // Whether the window belongs to the desktop (on X11 a window of the desktop type,
    // which window managers keep in view while the desktop is shown). Takes effect
    // when the window is next shown: window managers read the type only then.
    void setDockType(bool dock) { dockType_ = dock; }
    bool dockType() const { return dockType_; }
    void setVisible(bool visible) override;
    // Moves the window where the program wants it (a window manager's own move while
    // the window appears is undone).
    void place(const QPoint& position);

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
    void changeEvent(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    WidgetForm* form_;
    void applyDockType();
    int wheelRemainder_ = 0;
    bool dockType_ = false;
    // A window taller than the screen may be moved to its top edge after it is first
    // exposed (xfwm4).
    PlaceGuard* placeGuard_ = new PlaceGuard(*this, 1500);
};

}  // namespace orvo
