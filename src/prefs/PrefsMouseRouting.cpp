#include "prefs/PrefsMouseRouting.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <string>

#include "common/Procedure.h"
#include "prefs/PrefsControls.h"
#include "prefs/PrefsUnit.h"
#include "prefs/Tooltips.h"

namespace orvo {

namespace {

// What a move over each watched control does.
enum class MoveAction {
    None,
    Balloon,
    BalloonAndShowCover,
    HideCover,
    ButtonTextColour,
    HighlightColour
};

struct MouseHandlers {
    const char* control;
    bool menuOnRightPress;
    MoveAction move;
    // A frame answers a move itself, so that the frames around it do not; a control
    // also lets its own handling (selecting text, say) have the move.
    bool keepsTheMove = true;
};

constexpr MouseHandlers kMouseHandlers[] = {
    {"fraAbout", true, MoveAction::BalloonAndShowCover},
    {"fraConfig", true, MoveAction::Balloon},
    {"fraConfigInner", true, MoveAction::Balloon},
    {"fraSounds", true, MoveAction::Balloon},
    {"fraSoundsInner", true, MoveAction::Balloon},
    {"fraWindow", true, MoveAction::Balloon},
    {"fraWindowInner", true, MoveAction::Balloon},
    {"fraPosition", false, MoveAction::Balloon},
    {"fraPositionInner", true, MoveAction::Balloon},
    {"fraGeneral", true, MoveAction::Balloon},
    {"fraGeneralInner", true, MoveAction::Balloon},
    {"fraDevelopment", true, MoveAction::Balloon},
    {"fraDevelopmentInner", true, MoveAction::Balloon},
    {"fraFonts", true, MoveAction::Balloon},
    {"fraFontsInner", true, MoveAction::Balloon},
    {"txtAboutText", true, MoveAction::HideCover},
    {"fraScrollbarCover", false, MoveAction::HideCover},
    {"fraDefaultEditor", false, MoveAction::ButtonTextColour},
    {"lblGitHub", false, MoveAction::HighlightColour},
    {"chkEnableResizing", false, MoveAction::Balloon, false},
    {"txtPrefsFontCurrentSize", false, MoveAction::Balloon, false},
};

const MouseHandlers* mouseHandlersOf(const std::string& name) {
    for (const MouseHandlers& handlers : kMouseHandlers) {
        if (name == handlers.control) return &handlers;
    }
    return nullptr;
}

}  // namespace

PrefsMouseRouting::PrefsMouseRouting(PrefsControls& controls, std::function<void()> showMenu,
                                     std::function<void()> openSourceCode)
    : controls_(controls), showMenu_(std::move(showMenu)), openSourceCode_(std::move(openSourceCode)) {
    for (const MouseHandlers& handlers : kMouseHandlers) {
        QWidget& watched = controls_.control(handlers.control);
        watched.setMouseTracking(true);
        watched.installEventFilter(this);
    }
    controls_.control("lblGitHub").setCursor(Qt::PointingHandCursor);
    // The About text shows the window's menu in place of its own edit menu.
    auto& about = controls_.get<QPlainTextEdit>("txtAboutText");
    about.setContextMenuPolicy(Qt::PreventContextMenu);
    about.viewport()->setMouseTracking(true);
    about.viewport()->installEventFilter(this);
}

bool PrefsMouseRouting::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    auto& about = controls_.get<QPlainTextEdit>("txtAboutText");
    if (widget == about.viewport()) widget = &about;
    return frameMouseEvent(*widget, *event);
}

bool PrefsMouseRouting::frameMouseEvent(QWidget& widget, QEvent& event) {
    const std::string name = widget.objectName().toStdString();
    const MouseHandlers* handlers = mouseHandlersOf(name);
    if (!handlers) return false;
    if (event.type() == QEvent::MouseButtonDblClick && name == "lblGitHub") {
        openSourceCode_();
        return true;
    }
    if (event.type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent&>(event).button() != Qt::RightButton) return false;
        if (handlers->menuOnRightPress) showMenu_();
        // A frame without a menu of its own keeps the press as well: the window
        // around it does not show its menu in the frame's place.
        return handlers->menuOnRightPress || handlers->keepsTheMove;
    }
    if (event.type() != QEvent::MouseMove) return false;
    Procedure{(name + "_MouseMove").c_str(), kPrefsUnit}.run([&] {
        switch (handlers->move) {
            case MoveAction::None:
                break;
            case MoveAction::BalloonAndShowCover:
                controls_.control("fraScrollbarCover").show();
                [[fallthrough]];
            case MoveAction::Balloon:
                showControlBalloon(widget, name);
                break;
            case MoveAction::HideCover:
                controls_.control("fraScrollbarCover").hide();
                break;
            case MoveAction::ButtonTextColour:
            case MoveAction::HighlightColour: {
                QWidget& label = controls_.control("lblGitHub");
                QPalette palette = label.palette();
                palette.setColor(
                    QPalette::WindowText,
                    QApplication::palette().color(handlers->move == MoveAction::HighlightColour
                                                      ? QPalette::Highlight
                                                      : QPalette::ButtonText));
                label.setPalette(palette);
                break;
            }
        }
    });
    return handlers->keepsTheMove;
}

}  // namespace orvo
