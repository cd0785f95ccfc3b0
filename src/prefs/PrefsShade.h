#pragma once

#include <QColor>

class QWidget;

namespace orvo {

class PrefsControls;
class Procedure;

// One shade of the preferences window: the window, its frames, buttons, closed lists
// and slider handles take the colour; text boxes, the boxes of the check marks and
// open lists stay white fields, as their dark text needs on any desktop; button text
// stays black.
class PrefsShade {
  public:
    PrefsShade(QWidget& window, PrefsControls& controls) : window_(window), controls_(controls) {}

    // Each control is one step of `procedure`: one that refuses its colour is
    // reported and does not stop the others.
    void paint(const QColor& colour, Procedure& procedure);

  private:
    void paintControl(QWidget& control, const QColor& colour);

    QWidget& window_;
    PrefsControls& controls_;
};

}  // namespace orvo
