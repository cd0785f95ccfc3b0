#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/StackRule.h"

class QTimer;
class QWidget;

namespace orvo {

// Keeps a window at its level of the window stack where no window manager does it:
// a window no window manager manages is kept above all others, below all others (but
// above the desktop windows) or among the others as an ordinary window; a managed
// window that stays while the desktop shows is kept above the desktop windows.
// Hears of the window manager's Show Desktop mode and can take the window off the
// screen while the desktop shows.
class LevelKeeper : public QObject, public QAbstractNativeEventFilter {
  public:
    enum class Keeping { None, Unmanaged, DesktopLayer };

    // `showingDesktopChanged` is told when the window manager starts or ends showing
    // the desktop.
    LevelKeeper(QWidget& window, std::function<void(bool)> showingDesktopChanged);
    ~LevelKeeper() override;
    LevelKeeper(const LevelKeeper&) = delete;
    LevelKeeper& operator=(const LevelKeeper&) = delete;

    void setKeeping(Keeping keeping);
    void setLevel(StackLevel level);
    // Once to the top of the managed windows, as a click raises an ordinary window.
    void raise();
    // The window lost the keyboard to another window, which comes above it at the
    // normal level.
    void windowDeactivated();
    // Takes the keyboard, to give it back when the user clicks elsewhere.
    void takeFocus();
    // The window's native window is about to be mapped (it may be a new one).
    void windowMapping();
    // It is on screen.
    void windowMapped();
    bool showingDesktop() const { return showingDesktop_; }
    // Takes the window off the screen while the desktop shows, or puts it back.
    void setHiddenForDesktop(bool hidden);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    std::uint64_t nativeWindow() const;
    void updateWatch();
    void describe();
    void scheduleCheck();
    void check();
    void move(const StackMove& move);
    void remember();
    void pressedElsewhere();
    void giveFocusBack();

    QWidget& window_;
    void* connection_;
    std::function<void(bool)> showingDesktopChanged_;
    Keeping keeping_ = Keeping::None;
    bool watching_ = false;
    bool showingDesktop_ = false;
    bool hiddenForDesktop_ = false;
    StackLevel level_ = StackLevel::Top;
    // The managed windows' order when the window was last placed among them.
    std::vector<std::uint64_t> placedAmong_;
    bool placed_ = false;
    QTimer* pending_;
    // A program that restacks its own window against ours is not answered without end.
    QElapsedTimer burst_;
    int movesInBurst_ = 0;
    int unansweredRaises_ = 0;
    // Where the keyboard was before the window took it.
    std::uint64_t focusBefore_ = 0;
    QTimer* focusBack_;
};

}  // namespace orvo
