// What kind of native window a widget form is, and at what level of the window stack.
#include <QWindow>

#include "platform/Platform.h"
#include "runtime/FormWindow.h"
#include "runtime/WidgetForm.h"
#include "runtime/X11Connection.h"

namespace orvo {

WidgetForm::NativeKind WidgetForm::nativeKind() const {
    if (!x11_) return showInTaskbar_ ? NativeKind::Application : NativeKind::Utility;
    // Show Desktop takes ordinary windows away and keeps docks: below all others the
    // widget is a dock (below ordinary windows) while the desktop shows, or all the time
    // where a taskbar button does not need an ordinary window. Not a desktop-type
    // window: a window manager may draw one opaque, taking it for the wallpaper.
    const bool bottom = zOrder_ == ZOrder::Bottom;
    if (showInTaskbar_)
        return bottom && showingDesktop_ ? NativeKind::Dock : NativeKind::Application;
    // A window manager that composites by itself paints a window it does not manage
    // above all others: it keeps the window's level instead.
    if (wmComposites_) return bottom ? NativeKind::Dock : NativeKind::Utility;
    return NativeKind::Unmanaged;
}

bool WidgetForm::keepsItsOwnLevel() const {
    return nativeKind() == NativeKind::Unmanaged;
}

void WidgetForm::applyZOrder(ZOrder order) {
    zOrder_ = order;
    if (keeper_) keeper_->setLevel(static_cast<StackLevel>(order));
    applyWindowFlags();
    applyDesktopMode();
    if (!window_ || !window_->isVisible()) return;
    if (keepsItsOwnLevel()) {
        if (order == ZOrder::Top) keeper_->raise();
        return;
    }
    // A system that stacks windows by handle is asked directly (the levels count 0, 1, 2
    // as ZOrder does); elsewhere the flags above did it, and Top raises the window.
    if (platform::setWindowStackLevel(window_->winId(), static_cast<int>(order))) return;
    if (order == ZOrder::Top) window_->raise();
}

void WidgetForm::applyWindowFlags() {
    if (!window_) return;
    const NativeKind kind = nativeKind();
    Qt::WindowFlags flags = Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
    flags |= kind == NativeKind::Application ? Qt::Window : Qt::Tool;
    if (kind == NativeKind::Unmanaged) {
        flags |= Qt::X11BypassWindowManagerHint;
    } else {
        if (zOrder_ == ZOrder::TopMost) flags |= Qt::WindowStaysOnTopHint;
        if (zOrder_ == ZOrder::Bottom) flags |= Qt::WindowStaysOnBottomHint;
    }
    if (keeper_) {
        keeper_->setKeeping(kind == NativeKind::Unmanaged ? LevelKeeper::Keeping::Unmanaged
                            : kind == NativeKind::Dock    ? LevelKeeper::Keeping::DesktopLayer
                                                          : LevelKeeper::Keeping::None);
    }
    const bool dockType = kind == NativeKind::Dock;
    const bool typeChanged = window_->dockType() != dockType;
    window_->setDockType(dockType);
    if (window_->windowFlags() == flags && !typeChanged) return;
    if (QWindow* handle = window_->windowHandle(); handle && window_->isVisible()) {
        // Changing the flags of a shown widget would hide it; the native window takes
        // them as they are (on X11 the window manager's above/below states).
        const Qt::WindowFlags kindFlags = Qt::WindowType_Mask | Qt::X11BypassWindowManagerHint;
        if (!typeChanged && (window_->windowFlags() & kindFlags) == (flags & kindFlags)) {
            window_->overrideWindowFlags(flags);
            // A system that stacks windows by handle moves the window in place. New
            // native flags would restyle it, and a see-through window shows nothing
            // until it is drawn again.
            if (platform::setWindowStackLevel(window_->winId(), static_cast<int>(zOrder_))) return;
            // The old level is taken away before the new one is given: a window manager
            // may drop a new level that comes while the old one is still there.
            const Qt::WindowFlags levels = Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint;
            handle->setFlags(flags & ~levels);
            handle->setFlags(flags);
            return;
        }
        // Another kind of window: window managers read it only when a window is first
        // mapped. The level goes with the new window's flags, and is given once more
        // when it is on screen (windowShown).
        window_->recreate(flags);  // the new window takes its shape when it shows
        return;
    }
    window_->setWindowFlags(flags);
}

void WidgetForm::windowMapping() {
    if (!window_) return;
    // The states a window manager reads as it maps the window: no taskbar or pager entry
    // for a window without a taskbar button.
    if (void* connection = x11Connection(); connection && nativeKind() != NativeKind::Application)
        platform::describeWindowStates(connection, window_->winId(), -1);
    if (keeper_) keeper_->windowMapping();
}

void WidgetForm::showingDesktopChanged(bool showing) {
    showingDesktop_ = showing;
    applyWindowFlags();
    applyDesktopMode();
}

void WidgetForm::applyDesktopMode() {
    // Show Desktop takes ordinary windows away and leaves the desktop's: a window that
    // keeps its own level follows suit, below all others as part of the desktop.
    if (keeper_)
        keeper_->setHiddenForDesktop(keepsItsOwnLevel() && showingDesktop_ &&
                                     zOrder_ != ZOrder::Bottom);
}

void WidgetForm::windowDeactivated() {
    if (keeper_ && keepsItsOwnLevel()) keeper_->windowDeactivated();
}

void WidgetForm::windowPressed() {
    if (!window_) return;
    if (nativeKind() == NativeKind::Dock) {
        // Window managers need not give a dock the keyboard when it is clicked: it takes it.
        if (void* connection = x11Connection()) platform::giveFocus(connection, window_->winId());
        return;
    }
    if (!keepsItsOwnLevel()) return;
    // No window manager gives it the keyboard or raises it when it is clicked.
    keeper_->takeFocus();
    if (zOrder_ == ZOrder::Top) keeper_->raise();
}

}  // namespace orvo
