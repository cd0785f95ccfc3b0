#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Platform.h"

namespace orvo {

// Where a window that keeps its own level goes on the stack of top-level windows.
struct StackMove {
    platform::StackPlace place = platform::StackPlace::Bottom;
    std::uint64_t sibling = 0;
    bool operator==(const StackMove&) const = default;
};

// The levels of the window stack, counted as the settings count them.
enum class StackLevel { Bottom = 0, Top = 1, TopMost = 2 };

// The windows a window manager manages (desktop windows included), from the bottom of
// the stack up, leaving out ours.
std::vector<std::uint64_t> managedOrder(const std::vector<platform::StackedWindow>& stack);

// The move that keeps our window (`ours` in the stack, listed from the bottom up) at its
// level, or nothing when it is there. Above all others it lies above every window a
// window manager manages; below all others under every one of them but above the
// desktop windows. At the normal level it behaves as an ordinary window: it stays where
// it is until the window manager raises other windows (or maps new ones) to the top,
// which then come above it; `before` is the managed windows' order when it was last
// placed. Windows no window manager manages (menus, tooltips, bars) are left above or
// below it as they are.
std::optional<StackMove> moveToLevel(StackLevel level,
                                     const std::vector<platform::StackedWindow>& stack,
                                     const std::vector<std::uint64_t>& before);

// The move that brings our window above every managed window, as a click raises an
// ordinary window, or nothing when it is there.
std::optional<StackMove> moveToTop(const std::vector<platform::StackedWindow>& stack);

// The move that lets a window the user turned to (clicked, or gave the keyboard) come
// above ours at the normal level, as it would above an ordinary window, when it lies
// below ours: a window manager that raises it does not know of ours, and one that
// thinks it on top already does not raise it.
std::optional<StackMove> moveBelow(const std::vector<platform::StackedWindow>& stack,
                                   std::uint64_t turnedTo);

// Whether a desktop window of another program lies right above ours, in the desktop's
// layer (window managers raise a desktop window that is clicked).
bool desktopWindowAbove(const std::vector<platform::StackedWindow>& stack);

}  // namespace orvo
