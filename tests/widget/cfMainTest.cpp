/*
 * Checks that expandDblClickCommand swaps the lower-case profile and system-root tokens, and that
 * with the platform's quoting the shell gets each folder as one literal word. A fixture then
 * starts the whole program on written settings and checks how cfMain answers double-clicks, key
 * presses, drags and releases. Its actions are read back from the fixture's recorded shell
 * requests, message boxes and settings text. Tests that set USERPROFILE unset it again before
 * their first assertion.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <cstdio>
#include <filesystem>
#include <iterator>

#include "platform/Platform.h"
#include "settings/Globals.h"
#include "settings/SettingsRecord.h"
#include "support/AppFixture.h"
#include "widget/WidgetGlobals.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"

namespace orvo {
namespace {

// Only the exact lower-case tokens are replaced, every occurrence, with the value pasted in place
// and nothing added, so an empty system root simply removes its token: "%systemroot%x" gives "x".
TEST(DblClickExpansion, ReplacesOnlyTheExactTokens) {
    // The lambda ignores its first argument and returns the folder unchanged, so these
    // expectations show the bare substitution.
    const ShellLiteral asItIs = [](const std::string&, const std::string& value) { return value; };
    EXPECT_EQ(expandDblClickCommand("%userprofile%/a %userprofile%/b", "/home/u", "", asItIs),
              "/home/u/a /home/u/b");
    EXPECT_EQ(expandDblClickCommand("%USERPROFILE%/a", "/home/u", "", asItIs), "%USERPROFILE%/a");
    EXPECT_EQ(expandDblClickCommand("%systemroot%\\x %userprofile%", "H", "C:\\W", asItIs),
              "C:\\W\\x H");
    EXPECT_EQ(expandDblClickCommand("%systemroot%x", "H", "", asItIs), "x");
    // The system root is expanded after the profile, in what the profile brought too.
    EXPECT_EQ(expandDblClickCommand("%userprofile%", "%systemroot%", "S", asItIs), "S");
}

// The expanded command, run by the shell, sees each folder exactly as it is, whatever
// it holds and wherever the token stands.
TEST(DblClickExpansion, TheShellTakesTheFoldersLiterally) {
    // Profiles holding a blank, a command separator, command substitutions, both kinds of quote, a
    // backslash with a wildcard, and nothing at all.
    const std::string hostile[] = {"/home/my user",      "/home/x;touch pwned",
                                   "/home/$(id)`id`",    "/home/it's \"quoted\"",
                                   "/home/back\\slash*", ""};
    // The token stands bare, in double quotes, in single quotes and glued to text on both sides.
    // printf %s prints its arguments back to back, so a folder split at its blank would lose the
    // blank and fail the comparison.
    const char* commands[] = {"printf %s %userprofile%/a", "printf %s \"%userprofile%/a\"",
                              "printf %s '%userprofile%/a'", "printf %s x%userprofile%\"y\""};
    // Each expected output holds %s where the profile must appear; it is filled in per profile
    // below, so for the empty profile the last one becomes "xy".
    const char* expected[] = {"%s/a", "%s/a", "%s/a", "x%sy"};
    for (const std::string& profile : hostile) {
        for (std::size_t i = 0; i < std::size(commands); ++i) {
            SCOPED_TRACE(profile + " in " + commands[i]);
            const std::string command =
                expandDblClickCommand(commands[i], profile, "", platform::shellLiteral);
            // popen hands the line to the system shell, so this checks the same parsing the
            // double-click command meets.
            FILE* pipe = ::popen(command.c_str(), "r");
            ASSERT_NE(pipe, nullptr);
            std::string out;
            char buffer[256];
            while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
                out.append(buffer, got);
            ::pclose(pipe);
            std::string want = expected[i];
            want.replace(want.find("%s"), 2, profile);
            EXPECT_EQ(out, want);
        }
    }
    // Had the shell read the separator in the second profile, its second command would have made
    // this file in the working folder.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    // A profile holding the other token: the system root comes in quoted as well.
    EXPECT_EQ(expandDblClickCommand("%userprofile%", "%systemroot%", "a b", platform::shellLiteral),
              "'a b'");
}

class HostTest : public test::AppFixture {
  protected:
    // Settings are written before the program starts, so the window comes up at the stored 100,
    // 120 that the drag and release tests measure from.
    void SetUp() override {
        writeSettings(
            "[Software\\Orvo]\nfirstTimeRun=false\nmaximiseFormX=100\nmaximiseFormY=120\n");
        startUp();
        ASSERT_NE(gblWidgetHost, nullptr);
        ASSERT_NE(gblPlanetWidget, nullptr);
        host = gblWidgetHost;
    }
    std::string storedX() const { return test::readFile(settingsPath()); }
    cfMain* host = nullptr;
};

// The first click runs the quoted command as runas in the program folder. The Shift press arms the
// open-file action, so the second click opens gblOpenFile instead and disarms it, and the third
// click runs the command again.
TEST_F(HostTest, DoubleClickRunsTheExpandedCommandOrAfterAModifierOpensTheFile) {
    ::setenv("USERPROFILE", "/home/someone", 1);
    gblDblClickCommand = "ls %userprofile%";
    gblOpenFile = "/tmp/notes.txt";
    host->planetForm_DblClick();
    getkeypress(16, 1);  // Shift pressed and released
    host->planetForm_DblClick();
    host->planetForm_DblClick();
    ::unsetenv("USERPROFILE");
    ASSERT_EQ(shell.requests.size(), 3u);
    EXPECT_EQ(shell.requests[0].operation, "runas");
    EXPECT_EQ(shell.requests[0].file, "ls '/home/someone'");
    EXPECT_EQ(shell.requests[0].directory, platform::programFolder());
    EXPECT_EQ(shell.requests[1].operation, "Open");
    EXPECT_EQ(shell.requests[1].file, "/tmp/notes.txt");
    EXPECT_EQ(shell.requests[2].operation, "runas");
    EXPECT_FALSE(gblShiftPressed);
}

// An unquoted path with a blank that names an existing file is requested whole, without quotes. A
// command the shell cannot start is shown once as an error naming the command, the platform's
// reason for the result and the handler.
TEST_F(HostTest, APathWithBlanksRunsWholeAndACommandThatCannotStartIsReported) {
    const std::string app = home.path() + "/Some App/app";
    ASSERT_TRUE(platform::createDirectory(home.path() + "/Some App"));
    test::writeFile(app, "");
    ::setenv("USERPROFILE", home.path().c_str(), 1);
    gblDblClickCommand = "%userprofile%/Some App/app";
    host->planetForm_DblClick();
    // From here the recorded shell reports result 2, so the next request counts as failed.
    shell.result = 2;
    gblDblClickCommand = "\"%userprofile%/Missing/app\" now";
    host->planetForm_DblClick();
    ::unsetenv("USERPROFILE");
    ASSERT_EQ(shell.requests.size(), 2u);
    EXPECT_EQ(shell.requests[0].file, app);
    const std::string line = "\"" + home.path() + "/Missing/app\" now";
    EXPECT_EQ(shell.requests[1].file, line);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{
                                 "Error 53 (The command \"" + line +
                                 "\" could not be started: " + platform::shellFailureReason(2) +
                                 ") in procedure planetForm_DblClick of Class Module cfMain"});
}

// Right and middle double-clicks are sent first, so a single request afterwards shows that only
// the left one ran the command.
TEST_F(HostTest, OnlyTheLeftButtonsDoubleClickRunsTheCommand) {
    gblDblClickCommand = "true";
    QWidget* window = host->planetForm->window();
    const QPoint at(1100, 1100);  // off the planet, where a right press opens no menu
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        QMouseEvent event(QEvent::MouseButtonDblClick, at, window->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].file, "true");
}

// With USERPROFILE unset, the home folder takes its place, single-quoted like any other folder.
TEST_F(HostTest, UserProfileFallsBackToHome) {
    ::unsetenv("USERPROFILE");
    gblDblClickCommand = "cd %userprofile%";
    host->planetForm_DblClick();
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].file, "cd '" + home.path() + "'");
}

// A command of blanks only sends no request and leaves the armed flag as it was.
TEST_F(HostTest, BlankCommandDoesNothingAndKeepsTheShiftFlag) {
    gblDblClickCommand = "   ";
    gblShiftPressed = true;
    host->planetForm_DblClick();
    EXPECT_TRUE(shell.requests.empty());
    EXPECT_TRUE(gblShiftPressed);
}

// Each row presses one key with one shift state and checks the flag straight after. Rows expecting
// false follow rows that set it, so a press that does not arm the action also clears it.
TEST_F(HostTest, KeyPressesArmTheOpenFileAction) {
    struct Case {
        int key, shift;
        bool expected;
    };
    for (const Case& c : {Case{16, 0, true}, Case{17, 2, true}, Case{65, 0, false},
                          Case{65, 4, true}, Case{18, 4, true}, Case{40, 0, false}}) {
        getkeypress(c.key, c.shift);
        EXPECT_EQ(gblShiftPressed, c.expected) << c.key << " " << c.shift;
    }
}

// The F5 press is made inside the event loop. Afterwards the planet widget is a new one, the flag
// is cleared and exactly one form window is visible.
TEST_F(HostTest, F5ReloadsAndTheReloadClearsTheShiftFlag) {
    gblShiftPressed = true;
    cwPlanet* before = gblPlanetWidget;
    inEventLoop([] { getkeypress(116, 0); });
    EXPECT_NE(gblPlanetWidget, before);
    EXPECT_FALSE(gblShiftPressed);
    EXPECT_EQ(visibleFormWindows(), 1);
}

TEST_F(HostTest, DragMovesTheWindowKeepingThePointUnderTheCursor) {
    WidgetForm& form = *host->planetForm;
    host->planetForm_MouseMove(0, 0, 50, 60);  // the anchor
    host->planetForm_MouseMove(2, 0, 80, 70);  // right button held also drags
    // The anchor 50, 60 and the move to 80, 70 differ by 30, 10, so the window goes from the
    // stored 100, 120 to 130, 130; a held right button drags too.
    EXPECT_EQ(form.Left(), 130);
    EXPECT_EQ(form.Top(), 130);
    host->planetForm_MouseMove(1, 0, 50, 60);  // back over the anchor: no further move
    EXPECT_EQ(form.Left(), 130);
}

// Motion reported against where the window was before the last move (as the window
// system does until it has moved the window) still moves it exactly with the pointer.
TEST_F(HostTest, DragFollowsThePointerEvenWhenPositionsLagBehind) {
    QWidget* window = host->planetForm->window();
    host->planetForm->Move(100, 120);
    const auto move = [&](QPointF global, QPointF staleOrigin, Qt::MouseButtons buttons) {
        QMouseEvent event(QEvent::MouseMove, global - staleOrigin, global, Qt::NoButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    };
    move({110, 130}, {100, 120}, Qt::NoButton);    // the anchor: 10, 10 into the window
    move({150, 170}, {100, 120}, Qt::LeftButton);  // to 140, 160
    move({160, 175}, {100, 120}, Qt::LeftButton);  // still measured from 100, 120
    // The last event reports 60, 55 against a window taken as still at 100, 120. Following the
    // global point 160, 175 less the 10, 10 anchor gives 150, 165. Adding 60, 55 less the anchor
    // to the real position 140, 160 would give 190, 205 instead.
    EXPECT_EQ(host->planetForm->Left(), 150);
    EXPECT_EQ(host->planetForm->Top(), 165);
}

// Neither a locked planet nor gblIgnoreMouse set to "1" lets a held button move the window from
// its stored 100, 120.
TEST_F(HostTest, NoDragWhileLockedOrIgnoringTheMouse) {
    WidgetForm& form = *host->planetForm;
    host->planetForm_MouseMove(0, 0, 50, 60);
    gblPlanetWidget->setLocked(true);
    host->planetForm_MouseMove(1, 0, 90, 90);
    gblPlanetWidget->setLocked(false);
    gblIgnoreMouse = "1";
    host->planetForm_MouseMove(1, 0, 90, 90);
    EXPECT_EQ(form.Left(), 100);
    EXPECT_EQ(form.Top(), 120);
}

// X is stored as " 1523" with a leading space, while the negative Y is stored as "-40", both in
// the globals and in the settings file.
TEST_F(HostTest, ReleaseStoresThePositionWithALeadingSpace) {
    host->planetForm->Move(1523, -40);
    host->planetForm_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(gblMaximiseFormX, " 1523");
    EXPECT_EQ(gblMaximiseFormY, "-40");
    EXPECT_NE(settingsText().find("maximiseFormX= 1523\n"), std::string::npos) << settingsText();
    EXPECT_NE(settingsText().find("maximiseFormY=-40\n"), std::string::npos);
}

// A locked planet leaves the settings text exactly as it was, even after the window was moved.
TEST_F(HostTest, ReleaseWhileLockedKeepsTheStoredPosition) {
    const std::string before = settingsText();
    gblPlanetWidget->setLocked(true);
    host->planetForm->Move(500, 500);
    host->planetForm_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(settingsText(), before);
}

}  // namespace
}  // namespace orvo
