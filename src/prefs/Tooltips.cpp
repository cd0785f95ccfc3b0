/*
 * Sets the hover texts of the main widget and of the preferences window's controls from the
 * tooltip setting, and keeps a single balloon window. CreateToolTip records the last request in
 * function-local statics, so a repeat for the same control, text and title only re-hovers the live
 * balloon, while any other request deletes it first. DestroyToolTip and currentBalloonTip work on
 * the same stored pointer, and showControlBalloon feeds CreateToolTip from a control's design.
 */
#include "prefs/Tooltips.h"

#include <QPointer>

#include "common/NumberText.h"
#include "common/Procedure.h"
#include "prefs/BalloonTip.h"
#include "prefs/ControlValues.h"
#include "prefs/PrefsDesign.h"
#include "prefs/PrefsForm.h"
#include "prefs/TooltipText.h"
#include "prefs/planetPrefs.h"
#include "settings/Globals.h"
#include "settings/SettingsRecord.h"
#include "widget/WidgetGlobals.h"
#include "widget/cwPlanet.h"

namespace orvo {

void setMainTooltips() {
    Procedure{"setMainTooltips", kModTooltips}.run([] {
        // Any setting other than "1" clears the hover text.
        planetWidget().Widget().ToolTip =
            gblEnableTooltips == "1" ? "Use CTRL+mouse scrollwheel up/down to resize." : "";
        ChangeToolTipWidgetDefaultSettings(sharedToolTipWidget());
    });
}

void ChangeToolTipWidgetDefaultSettings(ToolTipWidget& widget) {
    Procedure{"ChangeToolTipWidgetDefaultSettings", kModTooltips}.run([&] {
        widget.FontName = gblPrefsFont;
        widget.FontSize = static_cast<float>(val(gblPrefsFontSize));
    });
}

namespace {

// The one balloon of the program and the request that made it.
struct LastBalloonTip {
    QPointer<QWidget> control;
    std::string text;
    std::string title;
};

QPointer<BalloonTip>& balloonTipWindow() {
    // The QPointer turns null by itself when the balloon is deleted, which the repeat test in
    // CreateToolTip relies on.
    static QPointer<BalloonTip> window;
    return window;
}

LastBalloonTip& lastBalloonTip() {
    static LastBalloonTip last;
    return last;
}

}  // namespace

void setPrefsTooltips() {
    Procedure{"setPrefsTooltips", kModTooltips}.run([] {
        if (!prefsFormLoaded()) return;
        const PrefsControls& controls = prefsForm().controls();
        const bool enabled = gblEnableTooltips == "1";
        for (const ControlDesign& design : prefsControls()) {
            // Controls with no designed text are skipped, so their tooltips are never touched,
            // even when tooltips are switched off.
            if (design.tooltip.empty()) continue;
            QWidget* control = controls.find(design.name);
            if (!control) continue;
            control->setToolTip(enabled ? QString::fromUtf8(design.tooltip.data(),
                                                            static_cast<qsizetype>(design.tooltip.size()))
                                        : QString());
        }
    });
}

void CreateToolTip(QWidget* control, const std::string& text, int icon, const std::string& title,
                   int textColour, int backColour, bool centred, bool balloon, int wrapWidth,
                   int initialDelay, int visibleTime) {
    Procedure{"CreateToolTip", kModTooltips}.run([&] {
        QPointer<BalloonTip>& window = balloonTipWindow();
        LastBalloonTip& last = lastBalloonTip();
        if (window && control == last.control && text == last.text && title == last.title) {
            window->hovered();  // the pointer is still over the same control
            return;
        }
        // The request is stored before the old balloon goes, so a null control still overwrites
        // the record and the next real request builds a new balloon.
        last.control = control;
        last.text = text;
        last.title = title;
        delete window.data();
        // A null control only removes the current balloon.
        if (!control) return;

        std::string lines = text;
        // wrapWidth is a copy here; FormatTooltipText may raise it to 40 without reaching the
        // caller.
        FormatTooltipText(lines, wrapWidth);
        auto* tip = new BalloonTip(*control, QString::fromStdString(title),
                                   QString::fromStdString(lines), icon, initialDelay, visibleTime);
        // Our balloon always has its point and the desktop's tooltip colours; centring
        // and colours other than the defaults are not asked for by any caller.
        (void)centred;
        (void)balloon;
        QPalette palette = tip->palette();
        // A value of -1 keeps the palette's own colour for that role.
        if (textColour != -1)
            palette.setColor(QPalette::ToolTipText,
                             colourOf(static_cast<std::uint32_t>(textColour)));
        if (backColour != -1)
            palette.setColor(QPalette::ToolTipBase,
                             colourOf(static_cast<std::uint32_t>(backColour)));
        tip->setPalette(palette);
        window = tip;
        tip->hovered();
    });
}

void DestroyToolTip() {
    Procedure{"DestroyToolTip", kModTooltips}.run([] {
        QPointer<BalloonTip>& window = balloonTipWindow();
        delete window.data();
        window = nullptr;
    });
}

QWidget* currentBalloonTip() {
    return balloonTipWindow().data();
}

void showControlBalloon(QWidget& control, const std::string& controlName) {
    const ControlDesign* design = controlDesign(controlName);
    const BalloonText* balloon = design ? design->balloon : nullptr;
    if (!balloon) return;
    // Some balloons follow the balloon setting and the rest the general tooltip setting; anything
    // but "1" shows nothing.
    const std::string& gate =
        balloon->gatedByBalloonSetting ? gblEnableBalloonTooltips : gblEnableTooltips;
    if (gate != "1") return;
    // Icon 1, wrapping at 50, the delay and the showing time are the same for every control
    // balloon.
    CreateToolTip(&control, std::string(balloon->text), 1, std::string(balloon->title), -1, -1,
                  false, true, 50, 600, 7500);
}

}  // namespace orvo
