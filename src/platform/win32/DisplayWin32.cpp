// The screen, the system colours and the window stack on Win32.
#include <windows.h>
// after windows.h
#include <uxtheme.h>

#include "platform/Platform.h"

namespace orvo::platform {

std::string preferredGuiPlatform() {
    return {};
}

std::string displayProblem(const std::string& /*guiPlatform*/) {
    return {};
}

std::optional<ScreenDevice> screenDevice() {
    const HDC screen = ::GetDC(nullptr);
    if (!screen) return std::nullopt;
    ScreenDevice device;
    device.dpiX = ::GetDeviceCaps(screen, LOGPIXELSX);
    device.dpiY = ::GetDeviceCaps(screen, LOGPIXELSY);
    device.widthPixels = ::GetDeviceCaps(screen, HORZRES);
    device.heightPixels = ::GetDeviceCaps(screen, VERTRES);
    ::ReleaseDC(nullptr, screen);
    if (device.dpiX <= 0 || device.dpiY <= 0) return std::nullopt;
    return device;
}

std::optional<SystemColours> systemColours() {
    return SystemColours{static_cast<std::uint32_t>(::GetSysColor(COLOR_BTNFACE)),
                         ::IsThemeActive() != FALSE};
}

bool setWindowStackLevel(std::uint64_t nativeWindow, int level) {
    HWND insertAfter = HWND_TOP;
    if (level == 0) insertAfter = HWND_BOTTOM;
    if (level == 2) insertAfter = HWND_TOPMOST;
    // HWND_TOP and HWND_BOTTOM keep a topmost window in the topmost band (under Wine at
    // least): it leaves it first.
    const auto window = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(nativeWindow));
    if (level != 2) ::SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return ::SetWindowPos(window, insertAfter, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE) != FALSE;
}

void keepAtStackLevel(void* message, int level) {
    const auto* msg = static_cast<const MSG*>(message);
    if (level != 0 || !msg || msg->message != WM_WINDOWPOSCHANGING) return;
    auto* position = reinterpret_cast<WINDOWPOS*>(msg->lParam);
    // Leaving the topmost band is the way down, not up.
    if (position && !(position->flags & SWP_NOZORDER) &&
        position->hwndInsertAfter != HWND_NOTOPMOST)
        position->hwndInsertAfter = HWND_BOTTOM;
}

// A window with an alpha channel lets the pointer through its see-through pixels
// by itself: nothing to do, and no window region (which would keep what the window
// drew outside it on the screen).
InputShapeResult setWindowInputShape(void* /*connection*/, std::uint64_t /*nativeWindow*/,
                                     const std::vector<ShapeRect>& /*rects*/,
                                     const std::vector<ShapeRect>* /*outline*/) {
    return InputShapeResult::Applied;
}

// Windows stacks every window itself (setWindowStackLevel): there is no window manager
// to keep a window's level for.
std::vector<StackedWindow> windowStack(void* /*connection*/, std::uint64_t /*nativeWindow*/) {
    return {};
}

void restackWindow(void* /*connection*/, std::uint64_t /*nativeWindow*/, StackPlace /*place*/,
                   std::uint64_t /*sibling*/) {}

void watchWindowStack(void* /*connection*/, bool /*watch*/) {}

DesktopChange desktopChange(void* /*connection*/, const void* /*event*/) {
    return DesktopChange::None;
}

void describeWindowStates(void* /*connection*/, std::uint64_t /*nativeWindow*/, int /*level*/) {}

bool windowManagerComposites(void* /*connection*/) {
    return false;
}

std::uint64_t focusedTopLevel(void* /*connection*/) {
    return 0;
}

std::uint64_t focusedWindow(void* /*connection*/) {
    return 0;
}

void giveFocus(void* /*connection*/, std::uint64_t /*window*/) {}

void watchButtonPresses(void* /*connection*/, bool /*watch*/) {}

int pressedButton(void* /*connection*/, const void* /*event*/) {
    return 0;
}

std::uint64_t topLevelUnderPointer(void* /*connection*/) {
    return 0;
}

bool showingDesktop(void* /*connection*/) {
    return false;
}

void setWindowMapped(void* /*connection*/, std::uint64_t /*nativeWindow*/, bool /*mapped*/) {}

void raiseWithinLayer(void* /*connection*/, std::uint64_t /*nativeWindow*/) {}

}  // namespace orvo::platform
