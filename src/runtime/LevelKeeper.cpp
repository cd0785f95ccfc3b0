#include "runtime/LevelKeeper.h"

#include <QCoreApplication>
#include <algorithm>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/Platform.h"
#include "runtime/X11Connection.h"

namespace orvo {

namespace {

// Changes of the stack come in runs (a window manager restacks several windows for one
// click): the stack is read once the run is over.
constexpr int kSettleMs = 10;
// At most this many restacks within a burst; the stack is looked at again after it.
constexpr int kMovesPerBurst = 12;
constexpr int kBurstMs = 1000;
// How long a window manager has to give the keyboard to a window the user clicked.
constexpr int kFocusMoveMs = 80;

// Every keeper that wants the stack watched: the root window's events are one
// selection for the whole connection.
int& watchers() {
    static int count = 0;
    return count;
}

}  // namespace

LevelKeeper::LevelKeeper(QWidget& window, std::function<void(bool)> showingDesktopChanged)
    : window_(window),
      connection_(x11Connection()),
      showingDesktopChanged_(std::move(showingDesktopChanged)),
      pending_(new QTimer(this)),
      focusBack_(new QTimer(this)) {
    pending_->setSingleShot(true);
    connect(pending_, &QTimer::timeout, this, [this] { check(); });
    focusBack_->setSingleShot(true);
    focusBack_->setInterval(kFocusMoveMs);
    connect(focusBack_, &QTimer::timeout, this, [this] { giveFocusBack(); });
    if (!connection_) return;
    showingDesktop_ = platform::showingDesktop(connection_);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

LevelKeeper::~LevelKeeper() {
    if (!connection_) return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    if (watching_ && --watchers() == 0) {
        platform::watchWindowStack(connection_, false);
        platform::watchButtonPresses(connection_, false);
    }
}

std::uint64_t LevelKeeper::nativeWindow() const {
    const QWindow* handle = window_.windowHandle();
    return handle && window_.testAttribute(Qt::WA_WState_Created) ? handle->winId() : 0;
}

void LevelKeeper::setKeeping(Keeping keeping) {
    if (keeping == keeping_) return;
    keeping_ = keeping;
    placed_ = false;
    updateWatch();
    describe();
    scheduleCheck();
}

void LevelKeeper::setLevel(StackLevel level) {
    if (level == level_) return;
    level_ = level;
    placed_ = false;
    describe();
    scheduleCheck();
}

void LevelKeeper::updateWatch() {
    // A window manager's desktop layer changes with its list of the stack, which is
    // heard anyway; a window without one needs every change of the stack.
    const bool watch = connection_ && keeping_ == Keeping::Unmanaged;
    if (watch == watching_) return;
    watching_ = watch;
    // With the stack, every press of a mouse button: a click elsewhere is a window the
    // user turned to.
    if (watch && watchers()++ == 0) {
        platform::watchWindowStack(connection_, true);
        platform::watchButtonPresses(connection_, true);
    }
    if (!watch && --watchers() == 0) {
        platform::watchWindowStack(connection_, false);
        platform::watchButtonPresses(connection_, false);
    }
}

void LevelKeeper::describe() {
    if (!connection_ || keeping_ != Keeping::Unmanaged) return;
    if (const std::uint64_t window = nativeWindow())
        platform::describeWindowStates(connection_, window, static_cast<int>(level_));
}

void LevelKeeper::raise() {
    if (!connection_ || keeping_ != Keeping::Unmanaged || !window_.isVisible()) return;
    const std::uint64_t window = nativeWindow();
    if (!window) return;
    if (auto to = moveToTop(platform::windowStack(connection_, window))) move(*to);
    remember();
}

void LevelKeeper::windowDeactivated() {
    if (!connection_ || keeping_ != Keeping::Unmanaged || level_ != StackLevel::Top ||
        !window_.isVisible())
        return;
    const std::uint64_t window = nativeWindow();
    if (!window) return;
    const std::vector<platform::StackedWindow> stack = platform::windowStack(connection_, window);
    if (auto to = moveBelow(stack, platform::focusedTopLevel(connection_))) {
        move(*to);
        remember();
    }
}

void LevelKeeper::takeFocus() {
    if (!connection_ || keeping_ != Keeping::Unmanaged) return;
    const std::uint64_t window = nativeWindow();
    const std::uint64_t focused = platform::focusedWindow(connection_);
    if (focused != window) focusBefore_ = focused;
    focusBack_->stop();
    // No window manager gives it the keyboard.
    if (!window_.isActiveWindow()) window_.activateWindow();
}

void LevelKeeper::pressedElsewhere() {
    if (!connection_ || keeping_ != Keeping::Unmanaged || !window_.isVisible()) return;
    const std::uint64_t window = nativeWindow();
    const std::uint64_t under = platform::topLevelUnderPointer(connection_);
    if (!window || !under || under == window) return;  // its own press, which it handles
    // Only a click on a window of another program counts (not on a menu of ours).
    const std::vector<platform::StackedWindow> stack = platform::windowStack(connection_, window);
    const auto clicked = std::find_if(stack.begin(), stack.end(),
                                      [under](const auto& entry) { return entry.id == under; });
    if (clicked == stack.end() || clicked->unmanaged) return;
    if (level_ == StackLevel::Top) {
        if (auto to = moveBelow(stack, under)) {
            move(*to);
            remember();
        }
    }
    // The window manager gives the keyboard to the window clicked, unless it thinks that
    // window has it already: then it goes back where it was.
    if (platform::focusedWindow(connection_) == window) focusBack_->start();
}

void LevelKeeper::giveFocusBack() {
    const std::uint64_t window = nativeWindow();
    if (!window || platform::focusedWindow(connection_) != window) return;
    platform::giveFocus(connection_, focusBefore_);
}

void LevelKeeper::windowMapping() {
    placed_ = false;
    describe();
}

void LevelKeeper::windowMapped() {
    if (!connection_) return;
    if (hiddenForDesktop_) {
        if (const std::uint64_t window = nativeWindow())
            platform::setWindowMapped(connection_, window, false);
    }
    scheduleCheck();
}

void LevelKeeper::setHiddenForDesktop(bool hidden) {
    if (!connection_ || hidden == hiddenForDesktop_) return;
    hiddenForDesktop_ = hidden;
    const std::uint64_t window = nativeWindow();
    if (!window || !window_.isVisible()) return;
    platform::setWindowMapped(connection_, window, !hidden);
    if (!hidden) {
        placed_ = false;
        scheduleCheck();
    }
}

void LevelKeeper::scheduleCheck() {
    if (keeping_ != Keeping::None && !pending_->isActive()) pending_->start(kSettleMs);
}

void LevelKeeper::remember() {
    if (const std::uint64_t window = nativeWindow()) {
        placedAmong_ = managedOrder(platform::windowStack(connection_, window));
        placed_ = true;
    }
}

void LevelKeeper::check() {
    if (!connection_ || keeping_ == Keeping::None || !window_.isVisible() || hiddenForDesktop_)
        return;
    const std::uint64_t window = nativeWindow();
    if (!window) return;
    const std::vector<platform::StackedWindow> stack = platform::windowStack(connection_, window);
    if (keeping_ == Keeping::DesktopLayer) {
        // A window manager that will not restack the window is not asked again and again.
        if (!desktopWindowAbove(stack))
            unansweredRaises_ = 0;
        else if (unansweredRaises_++ < 3)
            platform::raiseWithinLayer(connection_, window);
        return;
    }
    // At the normal level the window stays where it came up until others are raised.
    if (level_ == StackLevel::Top && !placed_) {
        placedAmong_ = managedOrder(stack);
        placed_ = true;
    }
    if (auto to = moveToLevel(level_, stack, placedAmong_)) {
        move(*to);
        remember();
    } else if (level_ == StackLevel::Top) {
        placedAmong_ = managedOrder(stack);
    }
}

void LevelKeeper::move(const StackMove& to) {
    if (!burst_.isValid() || burst_.elapsed() > kBurstMs) {
        burst_.start();
        movesInBurst_ = 0;
    }
    if (++movesInBurst_ > kMovesPerBurst) {
        pending_->start(kBurstMs);
        return;
    }
    platform::restackWindow(connection_, nativeWindow(), to.place, to.sibling);
}

bool LevelKeeper::nativeEventFilter(const QByteArray& /*eventType*/, void* message,
                                    qintptr* /*result*/) {
    switch (platform::desktopChange(connection_, message)) {
        case platform::DesktopChange::Stack:
            scheduleCheck();
            break;
        case platform::DesktopChange::ActiveWindow:
            // The window manager made another window the active one (with the mouse,
            // Alt+Tab or a taskbar); it may have had the keyboard already.
            if (!window_.isActiveWindow())
                QTimer::singleShot(0, this, [this] { windowDeactivated(); });
            break;
        case platform::DesktopChange::ShowingDesktop: {
            const bool showing = platform::showingDesktop(connection_);
            if (showing != showingDesktop_) {
                showingDesktop_ = showing;
                // Not from inside the toolkit's event handling: the window may be made anew.
                QTimer::singleShot(0, this, [this, showing] {
                    if (showingDesktopChanged_) showingDesktopChanged_(showing);
                });
            }
            break;
        }
        case platform::DesktopChange::None:
            break;
    }
    if (watching_) {
        const int button = platform::pressedButton(connection_, message);
        // The wheel turns over windows without raising them.
        if (button >= 1 && button <= 3)
            QTimer::singleShot(0, this, [this] { pressedElsewhere(); });
    }
    return false;
}

}  // namespace orvo
