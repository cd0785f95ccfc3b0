/*
 * Draws the planet picture, 570 units square, scaled by zoom, and keeps the mouse-taking region on
 * the picture's disk. Each setter compares with the stored value and returns early when nothing
 * changes. Only changes of zoom, direction and hidden state request a repaint and add to
 * repaints_, while setOpacity and setLocked only store the value. Ctrl with the wheel changes the
 * zoom by 0.02 per line, clamped to 0.05–1.2, and records the result as a percentage in
 * gblGaugeSize.
 */
#include "widget/cwPlanet.h"

#include <QRegion>
#include <cmath>

#include "common/AppCommands.h"
#include "common/NumberText.h"
#include "common/Procedure.h"
#include "common/RuntimeError.h"
#include "runtime/DrawingContext.h"
#include "settings/Globals.h"
#include "settings/SettingsRecord.h"
#include "widget/Opacity.h"
#include "widget/WidgetGlobals.h"

namespace orvo {

// Raises object-not-set when no planet widget exists.
cwPlanet& planetWidget() {
    if (!gblPlanetWidget) raiseError(kErrObjectNotSet);
    return *gblPlanetWidget;
}

namespace {
constexpr Unit kUnit{UnitKind::ClassModule, "cwPlanet"};
constexpr std::int16_t kImageLeft = 15;
constexpr std::int16_t kImageTop = 27;
}  // namespace

// Floor and ceil round outward so partly covered pixels count; at zoom 0.1, left 1.5→1, top 2.7→2,
// right 58.5→59, bottom 59.7→60, giving (1, 2, 58, 58).
PixelRect planetScreenRect(double zoom) {
    const double left = kImageLeft * zoom;
    const double top = kImageTop * zoom;
    const double right = (kImageLeft + cwPlanet::kPictureSize) * zoom;
    const double bottom = (kImageTop + cwPlanet::kPictureSize) * zoom;
    const int l = static_cast<int>(std::floor(left));
    const int t = static_cast<int>(std::floor(top));
    return {l, t, static_cast<int>(std::ceil(right)) - l, static_cast<int>(std::ceil(bottom)) - t};
}

cwPlanet::cwPlanet() {
    Procedure{"Class_Initialize", kUnit}.run([this] {
        imageLeft_ = kImageLeft;
        imageTop_ = kImageTop;
        W.BackColor = 0x444444;
        W.ImplicitTransparency = true;
        // zoom_ must be set before updateContentRegion, which reads it.
        zoom_ = 0.1;
        updateContentRegion();
    });
}

void cwPlanet::requestRepaint() {
    ++repaints_;
    W.Refresh();
}

void cwPlanet::updateContentRegion() {
    // The disk with a pixel to spare for its soft edge; only it takes the mouse.
    const PixelRect r = planetScreenRect(zoom_);
    // At zoom 0.1 this is an ellipse at (0, 1), 60 by 60.
    W.setContentRegion(QRegion(r.left - 1, r.top - 1, r.width + 2, r.height + 2, QRegion::Ellipse));
}

void cwPlanet::setZoom(double value) {
    Procedure{"Zoom", kUnit}.run([&] {
        double clamped = value;
        // For example, 1.3 becomes 1.2 and 0.01 becomes 0.05.
        if (clamped > kMaxZoom)
            clamped = kMaxZoom;
        else if (clamped < kMinZoom)
            clamped = kMinZoom;
        // Wheel lines past a limit change nothing: no reshape, no repaint.
        if (clamped == zoom_) return;
        zoom_ = clamped;
        updateContentRegion();
        requestRepaint();
    });
}

void cwPlanet::setZoomDirection(const std::string& direction) {
    Procedure{"ZoomDirection", kUnit}.run([&] {
        if (direction == zoomDirection_) return;
        zoomDirection_ = direction;
        requestRepaint();
    });
}

void cwPlanet::setOpacity(double value) {
    if (value != opacity_) opacity_ = value;
}

void cwPlanet::setLocked(bool locked) {
    if (locked != locked_) locked_ = locked;
}

void cwPlanet::setHidden(bool hidden) {
    Procedure{"Hidden", kUnit}.run([&] {
        if (hidden == hidden_) return;
        hidden_ = hidden;
        // Hidden, it is gone for the mouse too, as a see-through window is on Windows.
        W.setTakesMouse(!hidden);
        if (hidden)
            setOpacity(0);
        else
            setOpacity(opacityFromSetting(gblOpacity));
        requestRepaint();
    });
}

void cwPlanet::W_Paint(DrawingContext& CC, double /*xAbs*/, double /*yAbs*/, double dx_Aligned,
                       double dy_Aligned) {
    Procedure{"W_Paint", kUnit}.run([&] { Draw(CC, dx_Aligned, dy_Aligned, opacity_); });
}

void cwPlanet::Draw(DrawingContext& CC, double /*dx*/, double /*dy*/, double mOpacity) {
    Procedure{"Draw", kUnit}.run([&] {
        // Scaling by zoom makes the picture's 570 units and its offset (15, 27) match
        // planetScreenRect.
        CC.TranslateDrawings(0, 0);
        CC.ScaleDrawings(zoom_, zoom_);
        CC.Save();
        CC.RenderSurfaceContent("planet", imageLeft_, imageTop_, kPictureSize, kPictureSize, 1,
                                mOpacity, 0);
        CC.Restore();
    });
}

void cwPlanet::W_MouseDown(int Button, int /*Shift*/, double /*x*/, double /*y*/) {
    Procedure{"W_MouseDown", kUnit}.run([&] {
        // Only button 2 opens the main menu; other buttons do nothing here.
        if (Button == 2) app::popUpMainMenu();
    });
}

void cwPlanet::W_MouseWheel(int MouseKeys, int /*Rotation*/, int LineOffset, double /*xAbs*/,
                            double /*yAbs*/) {
    Procedure{"W_MouseWheel", kUnit}.run([&] {
        if (gblIgnoreMouse == "1") return;
        // Acts only when MouseKeys equals kMouseKeyCtrl exactly.
        if (MouseKeys != kMouseKeyCtrl) return;
        // "up" reverses the wheel: from zoom 0.1 one line gives 0.08 with "up" and 0.12 with any
        // other text, empty included.
        if (zoomDirection_ == "up")
            setZoom(Zoom() - 0.02 * LineOffset);
        else
            setZoom(Zoom() + 0.02 * LineOffset);
        // Uses the zoom after clamping and is written even when setZoom changed nothing.
        gblGaugeSize = doubleToTrimmedText(Zoom() * 100);
    });
}

}  // namespace orvo
