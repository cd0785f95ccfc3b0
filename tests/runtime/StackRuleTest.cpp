#include "runtime/StackRule.h"

#include <gtest/gtest.h>

#include <string>

namespace orvo {
namespace {

using platform::StackedWindow;
using platform::StackPlace;

// A stack from the bottom up, one letter per window: O ours, D a desktop window, M a
// managed window, U one no window manager manages (a menu); the window's number is
// its place in the text.
std::vector<StackedWindow> stackOf(const std::string& letters) {
    std::vector<StackedWindow> stack;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        StackedWindow window;
        window.id = 100 + i;
        window.ours = letters[i] == 'O';
        window.desktop = letters[i] == 'D';
        window.unmanaged = letters[i] == 'U';
        stack.push_back(window);
    }
    return stack;
}

std::optional<StackMove> above(std::size_t at) {
    return StackMove{StackPlace::AboveSibling, 100 + at};
}
std::optional<StackMove> below(std::size_t at) {
    return StackMove{StackPlace::BelowSibling, 100 + at};
}

TEST(StackRule, AboveAllOthersAndBelowAllOthers) {
    const struct {
        StackLevel level;
        const char* stack;
        std::optional<StackMove> move;
    } cases[] = {
        {StackLevel::TopMost, "DMMO", std::nullopt},
        {StackLevel::TopMost, "DMOMU", above(3)},  // a new window came above it
        {StackLevel::TopMost, "DOMMU", above(3)},  // menus and bars stay above
        {StackLevel::TopMost, "DMMOU", std::nullopt},
        {StackLevel::TopMost, "O", std::nullopt},
        {StackLevel::Bottom, "DOMM", std::nullopt},
        {StackLevel::Bottom, "DMOM", below(1)},    // clicked over it
        {StackLevel::Bottom, "ODMM", above(1)},    // above the desktop windows
        {StackLevel::Bottom, "ODDMM", above(2)},
        {StackLevel::Bottom, "OD", above(1)},      // no ordinary window at all
        {StackLevel::Bottom, "UDOM", std::nullopt},
        {StackLevel::Bottom, "MMUO", below(0)},    // no desktop windows: the very bottom
        {StackLevel::Bottom, "", std::nullopt},    // not on the stack (hidden)
    };
    for (const auto& c : cases) {
        EXPECT_EQ(moveToLevel(c.level, stackOf(c.stack), {}), c.move)
            << "level " << static_cast<int>(c.level) << " on " << c.stack;
    }
}

// At the normal level the window stays where it is until the window manager raises
// another window to the top, or maps a new one there.
TEST(StackRule, AtTheNormalLevelAsAnOrdinaryWindow) {
    const auto order = [](const std::string& letters) {
        return managedOrder(stackOf(letters));
    };
    // Placed on top of D M M (windows 100, 101, 102).
    const std::vector<std::uint64_t> before = order("DMMO");
    // Nothing changed: it stays.
    EXPECT_EQ(moveToLevel(StackLevel::Top, stackOf("DMMO"), before), std::nullopt);
    // A new window mapped above the others but below it (window managers stack their
    // windows among themselves): it goes below the new one.
    EXPECT_EQ(moveToLevel(StackLevel::Top, stackOf("DMMMO"), before), below(3));
    // Window 101 raised to the top: 100 102 101.
    std::vector<StackedWindow> raised = stackOf("DMMO");
    std::swap(raised[1], raised[2]);
    EXPECT_EQ(moveToLevel(StackLevel::Top, raised, before), below(1));
    // Window 102, the top one, lowered to the bottom: nothing came up, it stays.
    std::vector<StackedWindow> lowered = stackOf("DMMO");
    std::rotate(lowered.begin(), lowered.begin() + 2, lowered.begin() + 3);
    EXPECT_EQ(moveToLevel(StackLevel::Top, lowered, before), std::nullopt);
    // Already below the raised window: no move.
    EXPECT_EQ(moveToLevel(StackLevel::Top, stackOf("DMOMM"), order("DMOM")), std::nullopt);
    // A desktop window raised (a window manager that stacks it among the others): it
    // stays above it.
    std::vector<StackedWindow> desktopRaised = stackOf("DMMO");
    std::rotate(desktopRaised.begin(), desktopRaised.begin() + 1, desktopRaised.begin() + 3);
    EXPECT_EQ(moveToLevel(StackLevel::Top, desktopRaised, before), std::nullopt);
    // A desktop window carried above it: it goes back above the desktop.
    EXPECT_EQ(moveToLevel(StackLevel::Top, stackOf("MODM"), order("MODM")), above(2));
    // Two windows raised together (a window and its dialog): below both.
    EXPECT_EQ(moveToLevel(StackLevel::Top, stackOf("DMMMO"), order("DMO")), below(2));
}

// The user turns to a window below ours: the window manager does not raise it above
// ours (it knows nothing of ours, or thinks it on top already), so ours makes way.
TEST(StackRule, AWindowTheUserTurnsToComesAbove) {
    EXPECT_EQ(moveBelow(stackOf("DMMOU"), 102), below(2));
    EXPECT_EQ(moveBelow(stackOf("DMMOU"), 101), below(1));
    EXPECT_EQ(moveBelow(stackOf("DMOM"), 103), std::nullopt);   // above ours already
    EXPECT_EQ(moveBelow(stackOf("DO"), 100), std::nullopt);     // the desktop
    EXPECT_EQ(moveBelow(stackOf("DMMOU"), 0), std::nullopt);    // nothing has it
}

TEST(StackRule, ClickedItComesToTheTopOfTheManagedWindows) {
    EXPECT_EQ(moveToTop(stackOf("DOMMU")), above(3));
    EXPECT_EQ(moveToTop(stackOf("DMMOU")), std::nullopt);
}

TEST(StackRule, ADesktopWindowRightAboveOurs) {
    EXPECT_TRUE(desktopWindowAbove(stackOf("ODM")));
    EXPECT_FALSE(desktopWindowAbove(stackOf("DOM")));
    EXPECT_FALSE(desktopWindowAbove(stackOf("DO")));
}

}  // namespace
}  // namespace orvo
