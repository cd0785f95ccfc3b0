#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "runtime/Timer.h"
#include "runtime/WidgetBase.h"

namespace orvo {

// The about overlay: the about picture with the version line, fading in and out.
class cwAbout : public WidgetUser {
  public:
    cwAbout();
    ~cwAbout() override;

    WidgetBase& Widget() override { return W; }

    double opacity() const { return opacity_; }
    void setOpacity(double value);
    bool show() const { return show_; }
    void setShow(bool show);

    void W_Paint(DrawingContext& CC, double xAbs, double yAbs, double dx_Aligned,
                 double dy_Aligned) override;
    void W_MouseDown(int Button, int Shift, double x, double y) override;
    void tmrFadeIn_Timer();
    void tmrFadeOut_Timer();

    Timer& fadeInTimer() { return *tmrFadeIn; }
    Timer& fadeOutTimer() { return *tmrFadeOut; }

    static constexpr double kFadeStep = 0.05;
    static constexpr int kFadeTickMs = 20;

  private:
    void Draw(DrawingContext& CC, double dx, double dy, double opacity);

    WidgetBase W{*this};
    QObject timerOwner_;
    std::unique_ptr<Timer> tmrFadeIn;
    std::unique_ptr<Timer> tmrFadeOut;
    double opacity_ = 0;
    bool show_ = false;
    std::int16_t imageLeft_ = 0;
    std::int16_t imageTop_ = 0;
};

// The version line drawn on the about picture: 124 spaces, "version " and the
// program's version.
std::string aboutVersionText();

// Shows the about overlay centred on the screen and fades it in.
void aboutClickEvent();

}  // namespace orvo
