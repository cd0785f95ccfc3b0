#pragma once

#include <cstdint>
#include <functional>

#include "runtime/Timer.h"

class QWidget;

namespace orvo {

class MenuModel;
class PrefsControls;

// Which shade the preferences window wears: light or dark as the user picks it from
// the window's menu, or the desktop's (watched by a timer while automatic). It paints
// the shade, ticks and names the menu's theme entries, stores the choice and asks the
// window for the tab pictures of that shade.
class PrefsThemeChoice {
  public:
    PrefsThemeChoice(QWidget& window, PrefsControls& controls, MenuModel& menu,
                     std::function<void(bool dark)> showTabPictures);

    void setThemeShade(std::int16_t red, std::int16_t green, std::int16_t blue);
    void setModernThemeColours();
    void setThemeColour();
    void adjustPrefsTheme();
    void themeTimer_Timer();
    void mnuAuto_Click();
    void mnuDark_Click();
    void mnuLight_Click();

    Timer& themeTimer() { return themeTimer_; }
    // The dark shade is the one ticked in the menu.
    bool isDark() const;

  private:
    QWidget& window_;
    PrefsControls& controls_;
    MenuModel& menu_;
    std::function<void(bool dark)> showTabPictures_;
    Timer themeTimer_;
};

}  // namespace orvo
