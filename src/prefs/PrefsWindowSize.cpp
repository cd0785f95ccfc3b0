// The preferences window's place and size in twips: its outer frame, its inside and
// its state.
#include <QCheckBox>
#include <algorithm>

#include "common/Procedure.h"
#include "prefs/PrefsDesign.h"
#include "prefs/PrefsGeometry.h"
#include "prefs/PrefsScaledLayout.h"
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

namespace {
// Until the window manager tells the frame, a title bar of this height is allowed for.
constexpr int kUnknownFrame = 32;
}  // namespace

MonitorRect planetPrefs::workArea() const {
    const QRect frame = frameGeometry();
    return workAreaRects()[monitorFor(frame.x(), frame.y(), monitorRects())];
}

int planetPrefs::frameHeight() const {
    const int known = frameGeometry().height() - height();
    return known > 0 ? known : kUnknownFrame;
}

bool planetPrefs::fitsWorkArea(double outerHeight) const {
    const int inner = controls_->pixels(outerHeight - (Height() - ScaleHeight()));
    return inner + frameHeight() <= workArea().height;
}

void planetPrefs::keepOnWorkArea() {
    if (!isVisible() || WindowState() != 0) return;
    const QRect frame = frameGeometry();
    const MonitorRect area = workArea();
    const PrefsPosition kept = keptOnWorkArea(
        {double(frame.x()), double(frame.y())}, frame.width(), frame.height(),
        {double(area.left), double(area.top), double(area.width), double(area.height)});
    if (QPoint(int(kept.left), int(kept.top)) != frame.topLeft())
        placeGuard_->place(QPoint(int(kept.left), int(kept.top)));
}

void planetPrefs::shrinkToFit() {
    // The designed layout with every page at the About page's size and the button row
    // under it, recorded for the window it would make, without making it: what corner
    // resizing starts from.
    const TwipsRect about = controls_->rect(control(tabByKey("about")->pageFrame));
    for (const TabDesign& tab : prefsTabs()) {
        controls_->setHeight(control(tab.pageFrame), about.height);
        controls_->setWidth(control(tab.pageFrame), about.width);
    }
    const int rowTop = buttonRowTop(about.top, about.height);
    for (const ControlDesign* design : buttonRowControls())
        controls_->setTop(control(design->name), rowTop);
    tabFormHeight = heightForTheButtonRow();
    const double frame = Height() - ScaleHeight();
    scaledLayout_->record(ScaleWidth(), tabFormHeight - frame);
    resizeAspect_ = tabFormHeight / Width();
    cornerResizingEnabled = true;
    QCheckBox& box = checkBox("chkEnableResizing");
    const bool blocked = box.blockSignals(true);
    box.setChecked(true);
    box.blockSignals(blocked);
    controls_->setCaption(box, "Disable Corner Resizing");
    showResizedFontSize(true);
    // Corner resizing takes it from here: the width follows the height, the controls
    // scale.
    const int inner = workArea().height - frameHeight();
    fittedFor_.start();
    setHeight((inner * controls_->twipsPerPixel()) + frame);
    ResizeControls();
    keepOnWorkArea();
}

bool planetPrefs::fitting() const {
    constexpr qint64 kAnswersCome = 1500;
    return fittedFor_.isValid() && fittedFor_.elapsed() < kAnswersCome;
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
