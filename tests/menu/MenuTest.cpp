/*
 * Drives the widget's context-menu commands inside a started application and checks what each one
 * leaves behind: the state of menu entries, the settings file text, the sounds played, the message
 * boxes asked and the shell open requests. The fixture writes a settings file before start-up, so
 * any message box recorded later comes from the command under test. Answers queued on `boxes` are
 * used up in order by the commands that ask a question. The `shell` records every request, and its
 * `result` and `opensEverything` fields decide what the command sees back. Tests that change the
 * globals call `adjustMainControls` so the menu is derived again from them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <filesystem>

#include "app/modMain.h"
#include "common/Links.h"
#include "menu/MenuCommands.h"
#include "menu/helpForm.h"
#include "menu/menuForm.h"
#include "platform/Platform.h"
#include "settings/Globals.h"
#include "settings/SettingsRecord.h"
#include "support/AppFixture.h"
#include "widget/WidgetGlobals.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"
#include "widget/frmTimer.h"

namespace orvo {
namespace {

// Each test starts from a running program whose settings already mark the first run as done.
class MenuTest : public test::AppFixture {
  protected:
    void SetUp() override {
        // The settings are written before `startUp` because start-up reads them; without this
        // line, first-run behaviour could leave messages that would make the check below fail.
        writeSettings("[Software\\Orvo]\nfirstTimeRun=false\n");
        startUp();
        ASSERT_TRUE(boxes.messages().empty());
    }
    // Looks an entry up by its control name in the live menu form, so checks always see the
    // current menu.
    MenuEntry& entry(const char* name) { return menuFormInstance().menu.entry(name); }
    // Returns the captions of the direct children in their menu order; separators come back with
    // whatever caption they hold.
    std::vector<std::string> captions(const MenuEntry& parent) {
        std::vector<std::string> result;
        for (const MenuEntry& child : parent.children) result.push_back(child.caption);
        return result;
    }
};

// The two vectors are compared whole, so any added, removed or reordered entry fails this test,
// separators included; some separators hold "-" and others an empty caption.
TEST_F(MenuTest, EntriesInTheirOrder) {
    const MenuEntry& root = menuFormInstance().menu.root();
    EXPECT_EQ(
        captions(root),
        (std::vector<std::string>{
            "About Orvo Cairo widget", "-", "Widget Preferences", "-", "Donate a coffee with KoFi",
            "", "Orvo One-Page Help", "Online Help and other options", "",
            "Reveal Widget in Windows Explorer", "", "Reload Widget (F5)", "Edit Widget using...",
            "Switch off my functions", "Turn all functions ON", "-", "Lock Widget",
            "Hide Widget for 1 min.", "Close Widget"}));
    // The entries of the "Online Help and other options" submenu, in order.
    EXPECT_EQ(captions(entry("mnuOnline")),
              (std::vector<std::string>{"See the other widgets",
                                        "Download Latest Version from Github", "Contact Support",
                                        "Chat about the widget on Facebook", "Open Help CHM"}));
}

// A table of settings and the menu state expected from each. The first row turns functions on and
// shows a hiding time of "2" as 10 minutes. The second switches functions off, locks the widget
// and shows "5" as 60 minutes. In the third, functions "x" counts as switched off, the lock
// setting "7" as locked and the hiding time "9" gives the bare caption. The edit entry is shown
// only where debug is "1" and an editor is set.
TEST_F(MenuTest, StartUpSetsChecksCaptionsAndTheEditEntry) {
    struct Case {
        const char* functions;
        const char* debug;
        const char* editor;
        const char* preventDragging;
        const char* hidingTime;
        bool switchOff, turnOn, editVisible, lock;
        const char* hideCaption;
    };
    const Case cases[] = {
        {"1", "0", "/usr/bin/kate", "0", "2", false, true, false, false, "Hide Widget for 10 min."},
        {"0", "1", "", "1", "5", true, false, false, true, "Hide Widget for 60 min."},
        {"x", "1", "/usr/bin/kate", "7", "9", true, false, true, true, "Hide Widget"},
    };
    for (const Case& c : cases) {
        // Unloading the form means each row is applied to a newly built menu, so no check or
        // caption from the row before can carry over.
        inEventLoop([] { unloadMenuForm(); });  // a fresh menu, as after a reload
        gblGaugeFunctions = c.functions;
        gblDebug = c.debug;
        gblDefaultEditor = c.editor;
        gblPreventDragging = c.preventDragging;
        gblHidingTime = c.hidingTime;
        // Cleared so that the hide caption comes only from this row's `gblHidingTime`.
        gblMinutesToHide = 0;
        adjustMainControls();
        EXPECT_EQ(entry("mnuSwitchOff").checked, c.switchOff);
        EXPECT_EQ(entry("mnuTurnFunctionsOn").checked, c.turnOn);
        EXPECT_EQ(entry("mnuEditWidget").visible, c.editVisible);
        // The caption is checked only when the entry is visible, because the caption of a hidden
        // entry is not part of the expected result.
        if (c.editVisible) {
            EXPECT_EQ(entry("mnuEditWidget").caption, "Edit Widget using /usr/bin/kate");
        }
        EXPECT_EQ(entry("mnuLockWidget").checked, c.lock);
        EXPECT_EQ(entry("mnuHideWidget").caption, c.hideCaption);
    }
}

// Each click flips the lock, updates the menu check and writes `preventDragging` to the settings
// file at once. It also plays a sound, both when locking and when unlocking.
TEST_F(MenuTest, LockTwiceUnlocksWritesBothValuesAndClicksBothTimes) {
    mnuLockWidget_Click();
    EXPECT_TRUE(gblPlanetWidget->Locked());
    EXPECT_TRUE(entry("mnuLockWidget").checked);
    EXPECT_NE(settingsText().find("preventDragging=1\n"), std::string::npos);
    mnuLockWidget_Click();
    EXPECT_FALSE(gblPlanetWidget->Locked());
    EXPECT_FALSE(entry("mnuLockWidget").checked);
    EXPECT_NE(settingsText().find("preventDragging=0\n"), std::string::npos);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"lock.wav", "lock.wav"}));
}

// Sounds stay silent in two cases: when the sound setting is "0", and when the sound files are
// gone. In the second case nothing is reported to the user either.
TEST_F(MenuTest, NoSoundWhenSwitchedOffOrMissing) {
    gblEnableSounds = "0";
    mnuLockWidget_Click();
    mnuTurnFunctionsOn_Click();
    EXPECT_TRUE(sounds.played.empty());
    gblEnableSounds = "1";
    std::filesystem::remove_all(program.file("resources/sounds"));
    mnuLockWidget_Click();
    EXPECT_TRUE(sounds.played.empty());
    // Three lock clicks in total, so the widget ends up unlocked, which shows the last click still
    // took effect without its sound.
    EXPECT_FALSE(gblPlanetWidget->Locked());  // the command itself still worked
    EXPECT_TRUE(boxes.messages().empty());
}

// The two entries act as a pair of radio items that hold opposite checks. Switching off plays no
// sound, while turning functions back on plays one.
TEST_F(MenuTest, FunctionsOffAndOn) {
    mnuSwitchOff_Click();
    EXPECT_TRUE(entry("mnuSwitchOff").checked);
    EXPECT_FALSE(entry("mnuTurnFunctionsOn").checked);
    EXPECT_NE(settingsText().find("gaugeFunctions=0\n"), std::string::npos);
    EXPECT_TRUE(sounds.played.empty());
    mnuTurnFunctionsOn_Click();
    EXPECT_FALSE(entry("mnuSwitchOff").checked);
    EXPECT_TRUE(entry("mnuTurnFunctionsOn").checked);
    EXPECT_NE(settingsText().find("gaugeFunctions=1\n"), std::string::npos);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"ting.wav"});
}

// Each web entry first asks a Yes/No question and opens its page only when the answer is Yes. One
// answer is queued before each command, so the answers pair with the commands in table order.
TEST_F(MenuTest, WebEntriesAskFirstAndOpenOnlyOnYes) {
    struct Case {
        void (*command)();
        const char* address;
    };
    const Case cases[] = {{mnuCoffee_Click, kDonatePage},
                          {mnuWidgets_Click, kOtherWidgetsPage},
                          {mnuLatest_Click, kLatestVersionPage},
                          {mnuSupport_Click, kSupportPage},
                          {mnuFacebook_Click, kChatPage}};
    for (const Case& c : cases) {
        boxes.queueAnswer(MsgResult::No);
        c.command();
    }
    EXPECT_TRUE(shell.requests.empty());
    // Five questions were asked, one for each command, all in the same style.
    ASSERT_EQ(boxes.messages().size(), 5u);
    for (const MessageRequest& question : boxes.messages()) {
        EXPECT_EQ(question.buttons, MsgButtons::YesNo);
        EXPECT_EQ(question.icon, MsgIcon::Exclamation);
        EXPECT_EQ(question.title, kProgramTitle);
    }
    // The first and fourth questions are checked word for word; the others are checked only for
    // their style.
    EXPECT_EQ(boxes.messages()[0].text,
              " Help support the creation of more widgets like this, DO send us a coffee! This "
              "button opens a browser window and connects to the Kofi donate page for this "
              "widget). Will you be kind and proceed?");
    EXPECT_EQ(boxes.messages()[3].text,
              "Visiting the support page - this button opens a browser window and connects to "
              "our Github issues page where you can send us a support query. Proceed?");
    // Answering Yes gives exactly one "Open" request per command, with the commands in table
    // order. Each request uses its address and the program folder as its directory.
    for (const Case& c : cases) {
        boxes.queueAnswer(MsgResult::Yes);
        c.command();
    }
    ASSERT_EQ(shell.requests.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(shell.requests[i].operation, "Open");
        EXPECT_EQ(shell.requests[i].file, cases[i].address);
        EXPECT_EQ(shell.requests[i].directory, platform::programFolder());
    }
}

// With no help folder the command reports the missing file and opens nothing. Once `help/Help.chm`
// exists, that file is opened.
TEST_F(MenuTest, HelpFileOpensOrItsAbsenceIsSaid) {
    mnuHelpHTM_Click();
    EXPECT_EQ(boxes.texts(),
              std::vector<std::string>{
                  "The help file - planet.html.html- is missing from the help folder."});
    std::filesystem::create_directories(program.file("help"));
    test::writeFile(program.file("help/Help.chm"), "chm");
    mnuHelpHTM_Click();
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].operation, "Open");
    EXPECT_EQ(shell.requests[0].file, program.file("help/Help.chm"));

    // A desktop with no application for the compiled help gets the same pages as web
    // pages, when they are there.
    shell.opensEverything = false;
    // Even with no application for the compiled help, that file is still requested while there are
    // no HTML pages.
    mnuHelpHTM_Click();
    EXPECT_EQ(shell.requests.back().file, program.file("help/Help.chm"));
    std::filesystem::create_directories(program.file("help/html"));
    test::writeFile(program.file("help/html/index.html"), "<html></html>");
    // Once `help/html/index.html` exists, it is opened in place of the compiled help.
    mnuHelpHTM_Click();
    EXPECT_EQ(shell.requests.back().file, program.file("help/html/index.html"));
}

// An editor path that does not exist leads to one exclamation message that names the path, and no
// shell request is made.
TEST_F(MenuTest, EditorFileThatDoesNotExist) {
    gblDefaultEditor = "/nowhere/editor.vbp";
    mnuEditWidget_Click();
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_EQ(boxes.messages()[0].text,
              "Having a bit of a problem opening an IDE for this widgt - /nowhere/editor.vbp It "
              "doesn't seem to have a valid working directory set.");
    EXPECT_EQ(boxes.messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(boxes.messages()[0].title, "planet Widget Confirmation Message");
    EXPECT_TRUE(shell.requests.empty());
}

// The file exists here, so the shell is asked with the lowercase "open" verb. The shell then
// returns 2, and the test expects that result to be reported as a failure.
TEST_F(MenuTest, EditorFileIsOpened) {
    gblDefaultEditor = program.file("project.vbp");
    test::writeFile(gblDefaultEditor, "");
    shell.result = 2;
    mnuEditWidget_Click();
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].operation, "open");
    EXPECT_EQ(boxes.texts(),
              std::vector<std::string>{"Attempt to open the IDE for this widget failed."});
}

// Opens the program's own folder. The second click gets the result 31 back from the shell, and the
// test expects that to be reported as a failed attempt.
TEST_F(MenuTest, RevealFolder) {
    mnuAppFolder_Click();
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].operation, "open");
    EXPECT_EQ(shell.requests[0].file, program.path());
    EXPECT_TRUE(boxes.messages().empty());
    shell.result = 31;
    mnuAppFolder_Click();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Attempt to open folder failed."});
}

// The help picture is expected to be centred on the screen. With a 681 by 520 window on a screen
// whose centre x is 960, x should be 960.5 - 340.5 = 620, within half a pixel either way. Clicking
// the picture hides the form but leaves it loaded. Showing the form plays "till.wav" and hiding it
// plays "ting.wav".
TEST_F(MenuTest, OnePageHelpShowsCentredAndAClickHidesIt) {
    gblScreenTwipsPerPixelX = gblScreenTwipsPerPixelY = 15;
    mnuHelpSplash_Click();
    helpForm& help = helpFormInstance();
    EXPECT_TRUE(help.Visible());
    // Centred on the widget's monitor, the only one here.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(help.window()->x(), screen.center().x() + 0.5 - 681 / 2.0, 0.5);
    EXPECT_NEAR(help.window()->y(), screen.center().y() + 0.5 - 520 / 2.0, 0.5);
    picHelp_Click();
    EXPECT_FALSE(help.Visible());
    EXPECT_TRUE(helpFormLoaded());
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"till.wav", "ting.wav"}));
}

// Only a left press followed by a left release inside the picture counts as a click. Right and
// middle buttons are ignored, and releasing outside the picture cancels the click.
TEST_F(MenuTest, HelpPictureHidesOnALeftClickOnIt) {
    mnuHelpSplash_Click();
    helpForm& help = helpFormInstance();
    QWidget* picture = help.window();
    auto send = [&](QEvent::Type type, Qt::MouseButton button, QPoint at) {
        // A press event reports its own button as held; a release reports no button held, as Qt
        // does after the button comes up.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
        QMouseEvent event(type, at, picture->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(picture, &event);
    };
    const QPoint inside(100, 100), outside(-20, 100);
    send(QEvent::MouseButtonPress, Qt::RightButton, inside);
    send(QEvent::MouseButtonRelease, Qt::RightButton, inside);
    send(QEvent::MouseButtonPress, Qt::MiddleButton, inside);
    EXPECT_TRUE(help.Visible());
    send(QEvent::MouseButtonPress, Qt::LeftButton, inside);
    EXPECT_TRUE(help.Visible()) << "a press alone is no click";
    send(QEvent::MouseButtonRelease, Qt::LeftButton, outside);
    EXPECT_TRUE(help.Visible()) << "released away from the picture";
    send(QEvent::MouseButtonPress, Qt::LeftButton, inside);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, inside);
    EXPECT_FALSE(help.Visible());
}

// The form is moved before quitting, so the saved setting must hold the new x. The value is
// written with a leading blank, and `endsTheProcess` lets the test go on after the command ends
// the process.
TEST_F(MenuTest, CloseStoresThePositionAndEnds) {
    gblWidgetHost->planetForm->Move(333, 44);
    EXPECT_TRUE(endsTheProcess([] { mnuQuit_Click(); }));
    EXPECT_NE(settingsText().find("maximiseFormX= 333\n"), std::string::npos);
}

}  // namespace
}  // namespace orvo
