/*
 * Shows a tab as pressed and selects it on release. Presses come from the picture's signals, or
 * from this object filtering the frame and caption. A press stores the tab in `pressedTab_` and
 * installs this object as an application-wide filter, so the next release anywhere reaches
 * `eventFilter`. The release clears the press, removes that filter and calls `select_`.
 */
#include "prefs/PrefsTabStrip.h"

#include <QApplication>
#include <QEvent>
#include <string>

#include "common/Procedure.h"
#include "prefs/ImageControl.h"
#include "prefs/PrefsControls.h"
#include "prefs/PrefsUnit.h"

namespace orvo {

namespace {

std::string procedureName(std::string_view picture, const char* event) {
    return std::string(picture) + "_" + event;
}

}  // namespace

PrefsTabStrip::PrefsTabStrip(PrefsControls& controls, Select select)
    : controls_(controls), select_(std::move(select)) {
    for (const TabDesign& tab : prefsTabs()) {
        auto& normal = controls_.get<ImageControl>(tab.normalPicture);
        auto& clicked = controls_.get<ImageControl>(tab.clickedPicture);
        // Only the normal picture takes the press. The clicked picture, shown while pressed, can
        // still report the release.
        connect(&normal, &ImageControl::mouseDown, this, [this, &tab] { tabPicture_MouseDown(tab); });
        connect(&normal, &ImageControl::mouseUp, this, [this, &tab] { tabPicture_MouseUp(tab); });
        connect(&clicked, &ImageControl::mouseUp, this, [this, &tab] { tabPicture_MouseUp(tab); });
        controls_.control(tab.buttonFrame).installEventFilter(this);
        controls_.control(tab.captionLabel).installEventFilter(this);
    }
}

PrefsTabStrip::~PrefsTabStrip() {
    // The application-wide filter is installed only while a tab is pressed.
    if (pressedTab_) qApp->removeEventFilter(this);
}

bool PrefsTabStrip::eventFilter(QObject* watched, QEvent* event) {
    if (pressedTab_ && event->type() == QEvent::MouseButtonRelease) {
        tabPicture_MouseUp(*pressedTab_);
        // Returning false lets the release still reach the widget under the cursor.
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress) return false;
    for (const TabDesign& tab : prefsTabs()) {
        if (watched == &controls_.control(tab.buttonFrame) ||
            watched == &controls_.control(tab.captionLabel)) {
            tabPicture_MouseDown(tab);
            // The press on a frame or caption is consumed once it has been handled as a press on
            // the tab.
            return true;
        }
    }
    return false;
}

void PrefsTabStrip::tabPicture_MouseDown(const TabDesign& tab) {
    Procedure{procedureName(tab.normalPicture, "MouseDown").c_str(), kPrefsUnit}.run([&] {
        // The focus comes back to the picture with the release.
        pressHadFocus_ = controls_.control(tab.normalPicture).hasFocus();
        controls_.control(tab.normalPicture).hide();
        controls_.control(tab.clickedPicture).show();
        // The release belongs to this picture wherever it happens.
        if (!pressedTab_) qApp->installEventFilter(this);
        pressedTab_ = &tab;
    });
}

void PrefsTabStrip::tabPicture_MouseUp(const TabDesign& tab) {
    // A release already handled finds `pressedTab_` cleared by `endPress` and returns here, so a
    // press selects its tab once.
    if (pressedTab_ != &tab) return;
    // The press ends before selecting, so the filter is removed even if the selection fails.
    endPress();
    Procedure{procedureName(tab.normalPicture, "MouseUp").c_str(), kPrefsUnit}.run([&] {
        select_(tab);
        if (pressHadFocus_) controls_.control(tab.normalPicture).setFocus();
    });
}

void PrefsTabStrip::endPress() {
    if (!pressedTab_) return;
    pressedTab_ = nullptr;
    qApp->removeEventFilter(this);
}

}  // namespace orvo
