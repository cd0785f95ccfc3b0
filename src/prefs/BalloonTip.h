#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace orvo {

// A balloon tooltip: a small frameless window with a pointed outline, an icon, a bold
// title and the text. It shows after the hover delay while the pointer is over its
// control, hides after its visible time or when the pointer leaves the control, and
// never takes the focus.
class BalloonTip : public QWidget {
    Q_OBJECT
  public:
    BalloonTip(QWidget& control, const QString& title, const QString& text, int icon,
               int initialDelayMs, int visibleTimeMs);
    ~BalloonTip() override;

    QWidget* control() const { return control_; }
    const QString& title() const { return title_; }
    const QString& text() const { return text_; }
    // Starts the hover delay unless the balloon is showing or has shown for this hover.
    void hovered();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void popUp();
    QSize contentSize() const;

    QPointer<QWidget> control_;
    QString title_;
    QString text_;
    int icon_;
    QTimer delay_;
    QTimer visible_;
    bool shownThisHover_ = false;
};

}  // namespace orvo
