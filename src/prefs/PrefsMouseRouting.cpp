#include "prefs/PrefsMouseRouting.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <string>

#include "common/Procedure.h"
#include "prefs/PrefsControls.h"
#include "prefs/PrefsDesign.h"
#include "prefs/PrefsUnit.h"
#include "prefs/Tooltips.h"

namespace orvo {

namespace {

// The row of a control the mouse is watched over, or nullptr.
const ControlDesign* watchedRow(const std::string& name) {
    const ControlDesign* design = controlDesign(name);
    return design && design->mouse.watched ? design : nullptr;
}

}  // namespace

PrefsMouseRouting::PrefsMouseRouting(PrefsControls& controls, std::function<void()> showMenu,
                                     std::function<void()> openSourceCode)
    : controls_(controls), showMenu_(std::move(showMenu)), openSourceCode_(std::move(openSourceCode)) {
    for (const ControlDesign& design : prefsControls()) {
        if (!design.mouse.watched) continue;
        QWidget& watched = controls_.control(design.name);
        watched.setMouseTracking(true);
        watched.installEventFilter(this);
        if (design.kind != ControlKind::MultiLineText) continue;
        // A text to read shows the window's menu in place of its own edit menu.
        auto& text = static_cast<QPlainTextEdit&>(watched);
        text.setContextMenuPolicy(Qt::PreventContextMenu);
        text.viewport()->setMouseTracking(true);
        text.viewport()->installEventFilter(this);
    }
    controls_.control("lblGitHub").setCursor(Qt::PointingHandCursor);
}

bool PrefsMouseRouting::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the watched frames passes here, paints too: only these matter.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseMove)
        return false;
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A text's viewport speaks for the text.
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget->parentWidget());
        text && widget == text->viewport())
        widget = text;
    return frameMouseEvent(*widget, *event);
}

bool PrefsMouseRouting::frameMouseEvent(QWidget& widget, QEvent& event) {
    const std::string name = widget.objectName().toStdString();
    const ControlDesign* design = watchedRow(name);
    if (!design) return false;
    const FrameMouse* handlers = &design->mouse;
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
                controls_.control(handlers->cover).show();
                [[fallthrough]];
            case MoveAction::Balloon:
                showControlBalloon(widget, name);
                break;
            case MoveAction::HideCover:
                controls_.control(handlers->cover).hide();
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
