// The preferences window's place and size in twips: its outer frame, its inside and
// its state.
#include <algorithm>

#include "common/Procedure.h"
#include "prefs/PrefsGeometry.h"
#include "prefs/PrefsUnit.h"
#include "prefs/planetPrefs.h"
#include "runtime/PlaceGuard.h"
#include "widget/ScreenPlacement.h"

namespace orvo {

double planetPrefs::Left() const {
    return x() * controls_->twipsPerPixel();
}
double planetPrefs::Top() const {
    return y() * controls_->twipsPerPixel();
}
double planetPrefs::Width() const {
    return frameGeometry().width() * controls_->twipsPerPixel();
}
double planetPrefs::Height() const {
    return frameGeometry().height() * controls_->twipsPerPixel();
}
double planetPrefs::ScaleWidth() const {
    return width() * controls_->twipsPerPixel();
}
double planetPrefs::ScaleHeight() const {
    return height() * controls_->twipsPerPixel();
}

void planetPrefs::setLeft(double left) {
    placeGuard_->place(QPoint(controls_->pixels(left), y()));
}
void planetPrefs::setTop(double top) {
    placeGuard_->place(QPoint(x(), controls_->pixels(top)));
}

// The outer size less the window frame, as far as the frame is known (it is not
// before the window is first shown).
void planetPrefs::setWidth(double width) {
    setClientSize(controls_->pixels(width) - (frameGeometry().width() - this->width()), height());
}
void planetPrefs::setHeight(double height) {
    setClientSize(this->width(),
                  controls_->pixels(height) - (frameGeometry().height() - this->height()));
}

void planetPrefs::keepOnWorkArea() {
    if (!isVisible() || WindowState() != 0) return;
    const QRect frame = frameGeometry();
    const std::vector<MonitorRect> monitors = monitorRects();
    const MonitorRect area = workAreaRects()[monitorFor(frame.x(), frame.y(), monitors)];
    const PrefsPosition kept = keptOnWorkArea(
        {double(frame.x()), double(frame.y())}, frame.width(), frame.height(),
        {double(area.left), double(area.top), double(area.width), double(area.height)});
    if (QPoint(int(kept.left), int(kept.top)) != frame.topLeft())
        placeGuard_->place(QPoint(int(kept.left), int(kept.top)));
}

int planetPrefs::heightForTheButtonRow() const {
    int bottom = 0;
    for (const ControlDesign* design : buttonRowControls()) {
        if (design->kind != ControlKind::CommandButton) continue;
        const TwipsRect button = controls_->rect(control(design->name));
        bottom = std::max(bottom, button.top + button.height);
    }
    return tabWindowHeight(bottom, {Width(), Height(), ScaleWidth(), ScaleHeight()});
}

void planetPrefs::setClientSize(int width, int height) {
    resize(std::max(width, 1), std::max(height, 1));
}

int planetPrefs::WindowState() const {
    if (isMinimized()) return 1;
    if (isMaximized()) return 2;
    return 0;
}

void planetPrefs::setWindowState(int state) {
    if (state == 1)
        showMinimized();
    else if (state == 2)
        showMaximized();
    else if (isMinimized() || isMaximized())
        showNormal();
}

bool planetPrefs::IsVisible() {
    bool visible = false;
    Procedure proc{"IsVisible", kPrefsUnit};
    proc.step([&] { visible = formIsLoaded && WindowState() == 0 && isVisible(); });
    return visible;
}

}  // namespace orvo
