#pragma once

#include <QPointer>
#include <QWidget>

namespace orvo {

class HelpPicture;

// The one-page help: a picture of how to use the widget, in a window of its own,
// shown without owner or modality; a click on the picture hides it.
class helpForm {
  public:
    helpForm();
    ~helpForm();

    void Show();
    void Hide();
    bool Visible() const;
    int WindowState() const;  // 1 minimised, 0 normal
    void setWindowState(int state);

    double widthTwips() const;
    double heightTwips() const;
    void setLeftTwips(double left);
    void setTopTwips(double top);
    QWidget* window() const;

    static constexpr int kPictureWidth = 681;
    static constexpr int kPictureHeight = 520;

  private:
    QPointer<HelpPicture> window_;
};

helpForm& helpFormInstance();
bool helpFormLoaded();
void unloadHelpForm();

// The click on the help picture.
void picHelp_Click();

class HelpPicture : public QWidget {
  public:
    HelpPicture();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPixmap picture_;
    bool leftPressed_ = false;
};

}  // namespace orvo
