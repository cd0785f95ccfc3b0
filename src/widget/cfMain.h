#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/WidgetForm.h"

namespace orvo {

// The host of the widget's two windows: the planet window, whose events it handles,
// and the about window.
class cfMain : public FormEvents {
  public:
    cfMain();
    ~cfMain() override;

    void InitAndShowAsFreeForm(int X, int Y, int dx, int dy, const std::string& Caption);

    // FormEvents of the planet window.
    void DblClick(WidgetForm& form) override;
    void MouseMove(WidgetForm& form, int Button, int Shift, double X, double Y) override;
    void KeyDown(WidgetForm& form, int KeyCode, int Shift) override;
    void MouseUp(WidgetForm& form, int Button, int Shift, double X, double Y) override;
    // Closing the planet window from outside quits the widget, its place stored.
    void CloseRequested(WidgetForm& form) override;

    void planetForm_DblClick();
    void planetForm_MouseMove(int Button, int Shift, double X, double Y);
    void planetForm_KeyDown(int KeyCode, int Shift);
    void planetForm_MouseUp(int Button, int Shift, double X, double Y);

    std::unique_ptr<WidgetForm> planetForm;
    std::unique_ptr<WidgetForm> aboutForm;

    static constexpr int kPlanetWindowSize = 1200;
    static constexpr int kPlanetWidgetSize = 1000;

  private:
    float anchorX_ = 0;
    float anchorY_ = 0;
};

// Gives a value as the shell must see it where a token stands (see
// platform::shellLiteral): the text before the token, then the value.
using ShellLiteral = std::function<std::string(const std::string&, const std::string&)>;

// The double-click command with "%userprofile%" and "%systemroot%" replaced by the
// values of USERPROFILE and SYSTEMROOT (case-sensitive; nothing else is expanded),
// each put in as `literal` gives it.
std::string expandDblClickCommand(const std::string& command, const std::string& userProfile,
                                  const std::string& systemRoot, const ShellLiteral& literal);

// Records modifier keys for the next double-click and reloads on F5.
void getkeypress(int KeyCode, int Shift);

}  // namespace orvo
