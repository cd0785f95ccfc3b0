#pragma once

#include <vector>

#include "prefs/PrefsDesign.h"

namespace orvo {

class PrefsControls;

// The layout that corner resizing scales: recorded once, when it is switched on (every
// control's place and font size, and the window's inside), then every control placed
// for a new inside from that record, so that going back to the recorded size gives
// back the recorded layout. Lists keep their height (only a smaller window makes them
// lower, so they do not cover what lies below them) and pictures stay square.
class PrefsScaledLayout {
  public:
    explicit PrefsScaledLayout(PrefsControls& controls) : controls_(controls) {}

    void record(double insideWidth, double insideHeight);
    bool recorded() const;
    // Places every control for an inside of this size (twips); nothing before a record.
    void scaleTo(double insideWidth, double insideHeight);

  private:
    struct ControlPlace {
        TwipsRect rect;
        double fontSize = 0;
    };

    PrefsControls& controls_;
    std::vector<ControlPlace> places_;
    double insideWidth_ = 0;
    double insideHeight_ = 0;
};

}  // namespace orvo
