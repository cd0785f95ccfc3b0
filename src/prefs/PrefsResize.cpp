// Corner resizing of the preferences window: the whole window scales from the layout
// recorded when it was switched on, at the designed aspect ratio.
#include <QCheckBox>
#include <QLineEdit>
#include <QResizeEvent>

#include "common/Procedure.h"
#include "prefs/ImageControl.h"
#include "prefs/PrefsForm.h"
#include "prefs/PrefsGeometry.h"
#include "prefs/PrefsScaledLayout.h"
#include "prefs/PrefsThemeChoice.h"
#include "prefs/PrefsUnit.h"
#include "prefs/planetPrefs.h"

namespace orvo {

namespace {
// Without corner resizing the window is this wide (outer width, twips); widths up to
// the tolerance below it are left alone.
constexpr double kFixedWidth = 9090;
constexpr double kWidthTolerance = 5;
}  // namespace

void planetPrefs::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (formIsLoaded) Form_Resize();
}

void planetPrefs::Form_Resize() {
    // A failed step is reported and the rest of the resize goes on.
    Procedure proc{"Form_Resize", kPrefsUnit};
    if (WindowState() == 1) return;
    qWarning("resize: %dx%d corner %d", width(), height(), cornerResizingEnabled);
    if (cornerResizingEnabled) {
        proc.step([&] {
            const double width = widthForHeight(Height(), resizeAspect_);
            // Setting the width raises another resize, which finds it already right.
            if (std::abs(width - Width()) >= controls_->twipsPerPixel()) setWidth(width);
        });
        proc.step([&] { ResizeControls(); });
        proc.step([&] { loadHigherResImages(); });
        proc.step([&] {
            if (fitting()) keepOnWorkArea();
        });
        return;
    }
    // Off, a drag of the corner snaps straight back: the width to the fixed width (a
    // width just under it is left alone), the height to the tab's once a tab set one.
    if (WindowState() != 0) return;
    proc.step([&] {
        if (Width() > kFixedWidth) setWidth(kFixedWidth);
    });
    proc.step([&] {
        if (Width() < kFixedWidth - kWidthTolerance) setWidth(kFixedWidth);
    });
    proc.step([&] {
        if (tabFormHeight == 0) return;
        // The window's frame is known only once it is shown: the tab's height then
        // takes the frame in, so that the inside still ends below the button row.
        tabFormHeight = heightForTheButtonRow();
        if (std::abs(Height() - tabFormHeight) >= controls_->twipsPerPixel())
            setHeight(tabFormHeight);
    });
    proc.step([&] { keepOnWorkArea(); });
}

void planetPrefs::SaveSizes() {
    Procedure{"SaveSizes", kPrefsUnit}.run([&] {
        scaledLayout_->record(ScaleWidth(), ScaleHeight());
        if (Width() > 0 && Height() > 0) resizeAspect_ = Height() / Width();
    });
}

void planetPrefs::ResizeControls() {
    Procedure{"ResizeControls", kPrefsUnit}.run([&] {
        if (!scaledLayout_->recorded()) return;
        scaledLayout_->scaleTo(ScaleWidth(), ScaleHeight());
        // The font size now in use, for the user's information.
        QLineEdit& current = textBox("txtPrefsFontCurrentSize");
        current.setText(QString::number(current.font().pointSizeF(), 'f', 1));
    });
}

void planetPrefs::loadHigherResImages() {
    Procedure{"loadHigherResImages", kPrefsUnit}.run([&] {
        if (WindowState() == 1 || !cornerResizingEnabled) return;
        const int resolution = tabIconResolutionFor(Width());
        // The pictures are read once per size band, not at every step of a drag.
        if (resolution == tabIconResolution) return;
        tabIconResolution = resolution;
        if (theme_->isDark())
            setIconImagesDark();
        else
            setIconImagesLight();
    });
}

void planetPrefs::showResizedFontSize(bool shown) {
    control("txtPrefsFontCurrentSize").setVisible(shown);
    control("lblCurrentFontsTab").setVisible(shown);
}

}  // namespace orvo
