#pragma once

#include <QPointer>
#include <QRegion>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/FormWindow.h"
#include "runtime/LevelKeeper.h"
#include "runtime/WidgetBase.h"

namespace orvo {

class ImageList;

// The events a form's host handles. Button: 1 left, 2 right, 4 middle; Shift: 1 Shift,
// 2 Ctrl, 4 Alt; X and Y in pixels relative to the window; KeyCode a virtual-key code.
class FormEvents {
  public:
    virtual ~FormEvents() = default;
    virtual void DblClick(class WidgetForm& /*form*/) {}
    virtual void MouseMove(class WidgetForm& /*form*/, int /*Button*/, int /*Shift*/, double /*X*/,
                           double /*Y*/) {}
    virtual void KeyDown(class WidgetForm& /*form*/, int /*KeyCode*/, int /*Shift*/) {}
    virtual void MouseUp(class WidgetForm& /*form*/, int /*Button*/, int /*Shift*/, double /*X*/,
                         double /*Y*/) {}
    // The window system asks the window to close: a taskbar's Close, Alt+F4, or an
    // installer that is about to replace the program.
    virtual void CloseRequested(class WidgetForm& /*form*/) {}
};

enum class ZOrder { Bottom, Top, TopMost };

// A frameless top-level window with a per-pixel alpha channel and a fixed client
// size, painted only by the widgets of its collection: fully transparent pixels
// show what lies behind, and only the widgets' drawn area takes the mouse.
//
// On X11 the window is one no window manager manages, unless it is to have a taskbar
// button: nothing is drawn around it, it is neither tiled nor moved, and it keeps its
// level itself. The native window covers what the widgets draw, from the client area's
// top-left corner, not the whole client size: a window manager that does manage it
// (for the taskbar button) then has no reason to push a window taller than the screen.
class WidgetForm {
  public:
    WidgetForm(const std::string& caption, int clientWidth, int clientHeight, ImageList& images);
    ~WidgetForm();
    WidgetForm(const WidgetForm&) = delete;
    WidgetForm& operator=(const WidgetForm&) = delete;

    void setEvents(FormEvents* events) { events_ = events; }
    void closeRequested() {
        if (events_) events_->CloseRequested(*this);
    }

    // The widget collection. Add takes the user object and returns it.
    template <class T>
    T* AddWidget(std::unique_ptr<T> user, const std::string& key, int x, int y, int width,
                 int height, bool visible = true) {
        T* raw = user.get();
        addUser(std::move(user), key, x, y, width, height, visible);
        return raw;
    }
    // Removes every widget; the objects go once the current event is handled.
    void RemoveAllWidgets();

    bool RootWidgetFlag = false;

    double Left() const;
    double Top() const;
    void setLeft(double left);
    void setTop(double top);
    // The client size the form was made with.
    double Width() const;
    double Height() const;
    unsigned long long hWnd() const;
    int WindowState() const;  // 1 minimised, 0 normal
    void setWindowState(int state);
    void setShowInTaskbar(bool show);
    std::string Caption() const { return caption_; }

    void Move(double left, double top);
    void Prepare();
    void Show(int modal = 0, void* owner = nullptr);
    void Hide();
    // Closes the window; it is destroyed once the current event is handled, so a
    // handler of this very window may close it.
    void Close();
    bool Visible() const;

    void applyZOrder(ZOrder order);
    ZOrder zOrder() const { return zOrder_; }
    // The native window is about to be mapped: it takes its input shape. `byProgram`:
    // the program shows it, not the window manager again.
    void windowShown(bool byProgram);
    // The native window is on screen: its input shape and its level are given once more,
    // now that the window manager watches it.
    void windowExposed();
    // The native window is about to be mapped.
    void windowMapping();
    // A mouse button went down on the window.
    void windowPressed();
    // Another window took the keyboard.
    void windowDeactivated();
    // Whether the window keeps its own level (no window manager manages it).
    bool keepsItsOwnLevel() const;

    // Runs `action` from the event loop once the window's first frame is on screen, or
    // a second after it was asked should the window system not show the window.
    void afterFirstFrame(std::function<void()> action);

    // For the widgets' repaint requests and shape changes.
    void repaintWidget(WidgetBase& widget);
    void widgetShapeChanged();

    QWidget* window() const;

  private:
    friend class FormWindow;
    // What kind of window the native window is, on X11: one no window manager manages,
    // a utility window without a taskbar button, a window of the desktop, or an
    // application window with a taskbar button.
    enum class NativeKind { Unmanaged, Utility, Dock, Application };
    NativeKind nativeKind() const;
    struct Item {
        std::string key;
        std::unique_ptr<WidgetUser> user;
    };
    void addUser(std::unique_ptr<WidgetUser> user, const std::string& key, int x, int y, int width,
                 int height, bool visible);
    WidgetBase* widgetAt(const QPoint& point);
    // What the visible widgets draw, or of that only what takes the mouse.
    QRegion shape(bool mouseOnly = false) const;
    void fitNativeSize(const QRegion& drawn);
    void applyWindowFlags();
    void applyDesktopMode();
    void showingDesktopChanged(bool showing);
    void reassertLevel();
    void runAfterFirstFrame();

    std::string caption_;
    QSize clientSize_;
    ImageList& images_;
    FormEvents* events_ = nullptr;
    std::vector<Item> widgets_;
    QPointer<FormWindow> window_;
    std::unique_ptr<LevelKeeper> keeper_;
    bool x11_ = false;
    bool wmComposites_ = false;
    bool showInTaskbar_ = false;
    bool showingDesktop_ = false;
    ZOrder zOrder_ = ZOrder::Top;
    bool levelPending_ = false;
    bool shapeAnnounced_ = false;  // the shape was given since the window was last mapped
    bool exposed_ = false;         // the first frame is on screen
    bool raisePending_ = false;    // a managed window at the normal level, not yet raised
    std::vector<std::function<void()>> afterFirstFrame_;
    QRegion appliedShape_;  // the shape last given to the native window below
    QRegion appliedInput_;  // and the part of it that takes the mouse
    std::uint64_t shapedWindow_ = 0;
};

}  // namespace orvo
