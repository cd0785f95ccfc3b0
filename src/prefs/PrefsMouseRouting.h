#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace orvo {

class PrefsControls;

// The mouse over the pages' frames and a few controls: a right press shows the
// window's menu where the frame has one, a move shows the frame's balloon, the About
// text and its scroll-bar cover show or hide the cover, and the source-code label
// lights up and opens its page on a double-click.
class PrefsMouseRouting : public QObject {
  public:
    PrefsMouseRouting(PrefsControls& controls, std::function<void()> showMenu,
                      std::function<void()> openSourceCode);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool frameMouseEvent(QWidget& control, QEvent& event);

    PrefsControls& controls_;
    std::function<void()> showMenu_;
    std::function<void()> openSourceCode_;
};

}  // namespace orvo
