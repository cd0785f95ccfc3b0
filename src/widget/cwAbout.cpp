/*
 * Runs the about overlay, which fades by two timers that tick every 20 ms and step the opacity by
 * 0.05. setShow(true) starts the fade-in and a mouse press starts the fade-out, and starting
 * either fade disables the other. Painting draws the picture and the version line at the current
 * opacity, so each tick's Refresh redraws at the new level. aboutClickEvent centres the about
 * window on the widget's monitor, shows it and starts the fade-in. When the host has no about
 * window, the ticks still change the opacity but show or hide nothing.
 */
#include "widget/cwAbout.h"

#include "common/Procedure.h"
#include "common/RuntimeError.h"
#include "common/Version.h"
#include "runtime/DrawingContext.h"
#include "settings/Globals.h"
#include "settings/SettingsRecord.h"
#include "widget/ScreenPlacement.h"
#include "widget/WidgetGlobals.h"
#include "widget/cfMain.h"

namespace orvo {

namespace {
constexpr Unit kUnit{UnitKind::ClassModule, "cwAbout"};

// Returns null instead of raising, so a tick during tear-down leaves the window alone.
WidgetForm* aboutWindow() {
    return gblWidgetHost && gblWidgetHost->aboutForm ? gblWidgetHost->aboutForm.get() : nullptr;
}
}  // namespace

std::string aboutVersionText() {
    // For version 1.2.3 this gives 124 spaces followed by "version 1.2.3".
    return std::string(124, ' ') + "version " + std::to_string(kVersionMajor) + "." +
           std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision);
}

cwAbout::cwAbout() {
    Procedure{"Class_Initialize", kUnit}.run([this] {
        opacity_ = 0;
        show_ = false;
        // The callbacks capture this; the timers belong to the object and are destroyed with it.
        tmrFadeIn = std::make_unique<Timer>(&timerOwner_, kFadeTickMs, false,
                                            [this] { tmrFadeIn_Timer(); });
        tmrFadeOut = std::make_unique<Timer>(&timerOwner_, kFadeTickMs, false,
                                             [this] { tmrFadeOut_Timer(); });
    });
}

cwAbout::~cwAbout() = default;

void cwAbout::setOpacity(double value) {
    if (value != opacity_) opacity_ = value;
}

void cwAbout::setShow(bool show) {
    Procedure{"show", kUnit}.run([&] {
        show_ = show;
        // setShow(false) only records the flag and starts no fade-out.
        if (show) {
            // Only one fade runs at a time: the two would undo each other's steps.
            tmrFadeOut->setEnabled(false);
            tmrFadeIn->setEnabled(true);
        }
    });
}

void cwAbout::tmrFadeIn_Timer() {
    Procedure{"tmrFadeIn_Timer", kUnit}.run([&] {
        // Show is called on every tick, not only the first.
        if (WidgetForm* window = aboutWindow()) window->Show(0, nullptr);
        // From 0 it takes about 20 ticks (400 ms) to reach 1; the sum of 0.05 steps may overshoot,
        // so it is clamped to 1.
        opacity_ += kFadeStep;
        if (opacity_ >= 1) {
            opacity_ = 1;
            tmrFadeIn->setEnabled(false);
        } else {
            W.Refresh();
        }
    });
}

void cwAbout::W_MouseDown(int /*Button*/, int /*Shift*/, double /*x*/, double /*y*/) {
    Procedure{"W_MouseDown", kUnit}.run([&] {
        // Any mouse button starts the fade-out.
        tmrFadeIn->setEnabled(false);
        tmrFadeOut->setEnabled(true);
    });
}

void cwAbout::tmrFadeOut_Timer() {
    Procedure{"tmrFadeOut_Timer", kUnit}.run([&] {
        opacity_ -= kFadeStep;
        // An opacity of exactly 0 is still drawn; only the step below 0 clamps, stops the timer
        // and hides the window.
        if (opacity_ >= 0) {
            W.Refresh();
        } else {
            opacity_ = 0;
            tmrFadeOut->setEnabled(false);
            if (WidgetForm* window = aboutWindow()) window->Hide();
        }
    });
}

void cwAbout::W_Paint(DrawingContext& CC, double /*xAbs*/, double /*yAbs*/, double dx_Aligned,
                      double dy_Aligned) {
    Procedure{"W_Paint", kUnit}.run([&] { Draw(CC, dx_Aligned, dy_Aligned, opacity_); });
}

void cwAbout::Draw(DrawingContext& CC, double dx, double dy, double opacity) {
    Procedure{"Draw", kUnit}.run([&] {
        // imageLeft_ and imageTop_ stay 0 in this class, so the picture is drawn at the origin.
        CC.RenderSurfaceContent("about", imageLeft_, imageTop_, 0, 0, 1, opacity, 0);
        W.FontBold = true;
        W.FontName = gblPrefsFont;
        W.ForeColor = 0;
        W.SelectFontSettingsInto(CC);
        // The text box runs from the origin to dx+350 by dy−390, and the 124 leading spaces push
        // the version to the right within it.
        CC.DrawText(0, 0, dx + 350, dy - 390, aboutVersionText(), false, 0, 2, true, opacity);
    });
}

void aboutClickEvent() {
    Procedure{"aboutClickEvent", kModule1}.run([] {
        WidgetForm* window = aboutWindow();
        if (!window || !gblAboutWidget) raiseError(kErrObjectNotSet);
        // Centred on the widget's monitor.
        const MonitorRect monitor = widgetMonitor();
        // For example, a monitor at top 0 that is 1080 high and a window 675 high give a top of
        // 540 − 675/2.
        window->setTop(monitor.top + monitor.height / 2.0 - window->Height() / 2);
        window->setLeft(monitor.left + monitor.width / 2.0 - window->Width() / 2);
        window->Prepare();
        window->Show(0, nullptr);
        // Showing the window first and then starting the fade lets the first tick paint from
        // opacity 0.
        gblAboutWidget->setShow(true);
        gblAboutWidget->Widget().Refresh();
        if (window->WindowState() == 1) window->setWindowState(0);
    });
}

}  // namespace orvo
