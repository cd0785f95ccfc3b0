/*
 * Drives the whole start-up through AppFixture (startUp, main_routine, finishStartUp and
 * reloadWidget). It then checks the settings file text, the planet widget's zoom, opacity, lock
 * and place, the visible windows and the three timers. Stored values go in with writeSettings
 * before start, or are set straight on the globals before adjustMainControls. boxes records every
 * message box, so a test can require that none appeared. Several tests loop over tables of
 * out-of-range or unreadable values and start up again for each row.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "app/Lifecycle.h"
#include "app/modMain.h"
#include "prefs/PrefsForm.h"
#include "runtime/Cairo.h"
#include "settings/Globals.h"
#include "settings/SettingsRecord.h"
#include "support/AppFixture.h"
#include "widget/WidgetGlobals.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"
#include "widget/frmTimer.h"

namespace orvo {
namespace {

using StartupTest = test::AppFixture;

TEST_F(StartupTest, FirstStartCreatesTheFileAndClearsTheFirstRunFlag) {
    // No settings file is written first, so this is a first run.
    startUp();
    EXPECT_TRUE(std::filesystem::is_directory(home.file(".config/Orvo")));
    // The preferences window opens by itself and stores its shade and tab.
    EXPECT_EQ(settingsText(),
              "[Software\\Orvo]\nskinTheme=dark\nlastSelectedTab=general\nfirstTimeRun=false\n");
    EXPECT_TRUE(prefsIsVisible());
    EXPECT_TRUE(boxes.messages().empty()) << boxes.texts()[0];
    EXPECT_EQ(visibleFormWindows(), 1);  // the about window stays hidden
    ASSERT_NE(gblPlanetWidget, nullptr);
    // 0.25 is the default gauge size 25 over 100, matching the first row of the adjust table.
    EXPECT_DOUBLE_EQ(gblPlanetWidget->Zoom(), 0.25);
    EXPECT_DOUBLE_EQ(gblPlanetWidget->opacity(), 1);
    EXPECT_EQ(gblWidgetHost->planetForm->Left(), 0);
    // The reveal timer stays off until the widget is hidden for a time.
    EXPECT_TRUE(timerForm().settingsTimer().Enabled());
    EXPECT_TRUE(timerForm().rotationTimer().Enabled());
    EXPECT_FALSE(timerForm().revealWidgetTimer().Enabled());
}

TEST_F(StartupTest, TheHiddenPreferencesAreBuiltAfterTheFirstFrame) {
    // With firstTimeRun=false the preferences window is built but not shown.
    writeSettings("[Software\\Orvo]\nfirstTimeRun=false\n");
    bool loadedByTheStart = true;
    // Checked inside the event loop, before the deferred start-up work runs, so the preferences
    // form must not exist yet.
    inEventLoop([&] {
        main_routine();
        loadedByTheStart = prefsFormLoaded();
    });
    EXPECT_FALSE(loadedByTheStart);
    // finishStartUp lets the deferred work run, which builds the hidden preferences form.
    finishStartUp();
    EXPECT_TRUE(prefsFormLoaded());
    EXPECT_FALSE(prefsIsVisible());
}

TEST_F(StartupTest, StoredValuesApplyToTheWidget) {
    writeSettings(
        "[Software\\Orvo]\nfirstTimeRun=false\ngaugeSize=40\nopacity=50\n"
        "maximiseFormX= 120\nmaximiseFormY= 80\npreventDragging=1\n"
        "scrollWheelDirection=0\nwidgetHidden=1\n");
    startUp();
    // gaugeSize 40 gives zoom 40/100 and opacity 50 gives 0.5. scrollWheelDirection 0 gives "up".
    EXPECT_DOUBLE_EQ(gblPlanetWidget->Zoom(), 0.4);
    EXPECT_DOUBLE_EQ(gblPlanetWidget->opacity(), 0.5);
    EXPECT_EQ(gblPlanetWidget->ZoomDirection(), "up");
    EXPECT_TRUE(gblPlanetWidget->Locked());
    EXPECT_FALSE(gblPlanetWidget->Hidden());  // "widgetHidden" is never read
    EXPECT_EQ(gblWidgetHost->planetForm->Left(), 120);
    EXPECT_EQ(gblWidgetHost->planetForm->Top(), 80);
}

TEST_F(StartupTest, HugeStoredPositionsArePulledBackOntoTheScreen) {
    struct Case {
        const char* x;
        const char* y;
        bool pastRight;
        bool pastBottom;
    };
    // Each row is a value far past an edge. Positions past the right or bottom are pulled back to
    // 150 pixels inside it, past the left to x = 10, and past the top to y = 0. None of this shows
    // an error box, even for values beyond 32-bit range.
    for (const Case& c :
         {Case{"99999999999", "2147483000", true, true}, Case{"1e308", "-1e308", true, false},
          Case{"-99999999999", "99999999999", false, true}}) {
        SCOPED_TRACE(std::string(c.x) + "," + c.y);
        writeSettings(std::string("[Software\\Orvo]\nfirstTimeRun=false\nmaximiseFormX=") + c.x +
                      "\nmaximiseFormY=" + c.y + "\n");
        startUp();
        EXPECT_TRUE(boxes.messages().empty()) << boxes.texts()[0];
        EXPECT_EQ(gblWidgetHost->planetForm->Left(), c.pastRight ? gblScreenWidthPixels - 150 : 10);
        EXPECT_EQ(gblWidgetHost->planetForm->Top(), c.pastBottom ? gblScreenHeightPixels - 150 : 0);
    }
}

TEST_F(StartupTest, AnyStoredOpacityLeavesThePlanetVisible) {
    struct Case {
        const char* stored;
        double opacity;
    };
    // Opacity is the stored percentage over 100 with a floor of 0.2: "-2" and "0" give 0.2. Text
    // with no number, an empty value, and values too large all give full opacity 1.
    for (const Case& c : {Case{"55", 0.55}, Case{"abc", 1}, Case{"-2", 0.2}, Case{"0", 0.2},
                          Case{"1e308", 1}, Case{"99999999999", 1}, Case{"", 1}}) {
        SCOPED_TRACE(c.stored);
        writeSettings(std::string("[Software\\Orvo]\nfirstTimeRun=false\nopacity=") + c.stored +
                      "\n");
        startUp();
        EXPECT_DOUBLE_EQ(gblPlanetWidget->opacity(), c.opacity);
    }
}

TEST_F(StartupTest, AdjustMainControlsOnATableOfSettings) {
    startUp();
    struct Case {
        const char* gaugeSize;
        const char* opacity;
        const char* wheel;
        const char* preventDragging;
        const char* hidingTime;
        double zoom, opacity_;
        const char* direction;
        bool locked;
        int minutes;
    };
    // Zoom stays between 0.05 and 1.2: "abc" gives 0.05, "500" gives 1.2, and empty gives 0.25.
    // Any non-"0" dragging value locks the widget, and an empty wheel value reads as "down". The
    // hiding time picks minutes by index: 0 gives 1, 2 gives 10, 5 gives 60, 9 gives 0.
    const Case cases[] = {
        {"25", "100", "1", "0", "0", 0.25, 1.0, "down", false, 1},
        {"abc", "", "0", "1", "2", 0.05, 1.0, "up", true, 10},
        {"", "30", "", "7", "5", 0.25, 0.3, "down", true, 60},
        {"500", "0", "1", "0", "9", 1.2, 0.2, "down", false, 0},  // never invisible
    };
    for (const Case& c : cases) {
        gblGaugeSize = c.gaugeSize;
        gblOpacity = c.opacity;
        gblScrollWheelDirection = c.wheel;
        gblPreventDragging = c.preventDragging;
        gblHidingTime = c.hidingTime;
        // Reset so each row shows that adjustMainControls set the value, rather than the previous
        // row.
        gblMinutesToHide = 0;
        adjustMainControls();
        EXPECT_DOUBLE_EQ(gblPlanetWidget->Zoom(), c.zoom) << c.gaugeSize;
        EXPECT_DOUBLE_EQ(gblPlanetWidget->opacity(), c.opacity_) << c.opacity;
        EXPECT_EQ(gblPlanetWidget->ZoomDirection(), c.direction);
        EXPECT_EQ(gblPlanetWidget->Locked(), c.locked);
        EXPECT_EQ(gblMinutesToHide, c.minutes) << c.hidingTime;
    }
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(StartupTest, AHiddenWidgetKeepsItsOpacityThroughAdjustMainControls) {
    startUp();
    // A hidden widget keeps opacity 0 even when the setting asks for 70.
    gblPlanetWidget->setHidden(true);
    gblOpacity = "70";
    adjustMainControls();
    EXPECT_DOUBLE_EQ(gblPlanetWidget->opacity(), 0);
}

TEST_F(StartupTest, TooltipFollowsTheSetting) {
    writeSettings("[Software\\Orvo]\nfirstTimeRun=false\nenableTooltips=0\nprefsFontSize=11\n");
    startUp();
    EXPECT_EQ(gblPlanetWidget->Widget().ToolTip, "");
    EXPECT_EQ(sharedToolTipWidget().FontSize, 11);
    gblEnableTooltips = "1";
    adjustMainControls();
    // Turning the setting back on restores the resize hint as the tooltip.
    EXPECT_EQ(gblPlanetWidget->Widget().ToolTip, "Use CTRL+mouse scrollwheel up/down to resize.");
}

TEST_F(StartupTest, UnhideArgumentWritesTheRequestAndEndsTheCopy) {
    writeSettings("[Software\\Orvo]\nfirstTimeRun=true\n");
    // Only the exact lower-case text "unhide" ends the copy; OtherArgumentsStartNormally shows
    // that other spellings start as usual.
    gblCommandLine = "unhide";
    EXPECT_TRUE(endsTheProcess([] { main_routine(); }));
    EXPECT_NE(settingsText().find("unhide=true\n"), std::string::npos);
    // The position is saved before the copy ends.
    EXPECT_NE(settingsText().find("maximiseFormX= 0\n"), std::string::npos);
    EXPECT_NE(settingsText().find("firstTimeRun=true\n"), std::string::npos);  // never reached
}

TEST_F(StartupTest, OtherArgumentsStartNormally) {
    for (const char* argument : {"Unhide", "unhide now", "--help"}) {
        gblCommandLine = argument;
        EXPECT_FALSE(endsTheProcess([] { main_routine(); })) << argument;
        EXPECT_EQ(settingsText().find("unhide"), std::string::npos);
    }
    EXPECT_EQ(visibleFormWindows(), 1);
}

TEST_F(StartupTest, ReloadLeavesExactlyOneWindowAndOneSetOfTimers) {
    startUp();
    const auto widgetsBefore = QApplication::allWidgets().size();
    // Twenty reloads inside the event loop must not pile up windows, widgets or timers.
    for (int i = 0; i < 20; ++i) inEventLoop([] { reloadWidget(); });
    finishStartUp();
    EXPECT_EQ(formWindows(), 2);  // the planet window and the (hidden) about window
    EXPECT_EQ(visibleFormWindows(), 1);
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
    EXPECT_TRUE(timerForm().settingsTimer().Enabled());
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(StartupTest, ReloadAppliesAnEditedSettingsFile) {
    startUp();
    // Written after start, so only the reload can pick up the new gauge size and position.
    writeSettings("[Software\\Orvo]\nfirstTimeRun=false\ngaugeSize=60\nmaximiseFormX=300\n");
    inEventLoop([] { reloadWidget(); });
    EXPECT_DOUBLE_EQ(gblPlanetWidget->Zoom(), 0.6);
    EXPECT_EQ(gblWidgetHost->planetForm->Left(), 300);
}

TEST_F(StartupTest, CloseStoresThePositionAndEndsTheProcess) {
    startUp();
    gblWidgetHost->planetForm->Move(250, 90);
    EXPECT_TRUE(endsTheProcess([] { Form_Unload(); }));
    // Saved with the leading space that numberToText gives non-negative numbers.
    EXPECT_NE(settingsText().find("maximiseFormX= 250\n"), std::string::npos);
    EXPECT_NE(settingsText().find("maximiseFormY= 90\n"), std::string::npos);
    EXPECT_EQ(visibleFormWindows(), 0);
}

TEST_F(StartupTest, MissingAboutPictureIsReportedAndNeitherImageRegistered) {
    std::filesystem::remove(program.file("resources/images/about.png"));
    startUp();
    ASSERT_FALSE(boxes.texts().empty());
    // The report names the failing procedure and its unit, in the format errorReportText builds.
    EXPECT_EQ(boxes.texts()[0],
              "Error 53 (File not found) in procedure addImagesToImageList of Module Module3");
    // Neither image is left registered after the failure, not even the planet.
    EXPECT_FALSE(Cairo()->ImageList().Exists("about"));
    EXPECT_FALSE(Cairo()->ImageList().Exists("planet"));
}

TEST_F(StartupTest, LibraryObjectsAreMadeOnce) {
    // Cairo and New_c return the same object on every call, and New_c's Cairo is that same object.
    EXPECT_EQ(Cairo(), Cairo());
    EXPECT_EQ(New_c(), New_c());
    EXPECT_EQ(&New_c()->Cairo(), Cairo());
}

TEST_F(StartupTest, WindowLevelOutsideTheListLeavesTheZOrder) {
    startUp();
    QWidget* window = gblWidgetHost->planetForm->window();
    // Level 2 sets stay-on-top. Level 7 is not a known level and leaves the flags as the last call
    // set them. Level 0 puts the window at the bottom and clears the top hint.
    gblWindowLevel = "2";
    setWindowZordering();
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    gblWindowLevel = "7";
    setWindowZordering();
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    gblWindowLevel = "0";
    setWindowZordering();
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnBottomHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
}

}  // namespace
}  // namespace orvo
