/*
 * Drives the widget's timers by calling their handlers directly after a full start-up. The tests
 * cover the reveal countdown after Hide, the unhide request read from the settings file, the
 * screen rotation check, and the About window's fade-in and fade-out. Each test starts from a
 * settings file it writes itself, so the hiding time and opacity are known.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "menu/MenuCommands.h"
#include "settings/Globals.h"
#include "settings/SettingsRecord.h"
#include "support/AppFixture.h"
#include "widget/WidgetGlobals.h"
#include "widget/cfMain.h"
#include "widget/cwAbout.h"
#include "widget/cwPlanet.h"
#include "widget/frmTimer.h"

namespace orvo {
namespace {

class TimersTest : public test::AppFixture {
  protected:
    // opacity=90 is why a revealed widget comes back at 0.9.
    void startWith(const std::string& hidingTime) {
        writeSettings("[Software\\Orvo]\nfirstTimeRun=false\nopacity=90\nhidingTime=" + hidingTime +
                      "\n");
        startUp();
    }
    // Ticks of the reveal timer until the widget shows again (at most `limit`).
    int ticksUntilRevealed(int limit = 1000) {
        for (int tick = 1; tick <= limit; ++tick) {
            revealWidgetTimer_Timer();
            if (!gblPlanetWidget->Hidden()) return tick;
        }
        // -1 means the widget was still hidden after limit ticks.
        return -1;
    }
};

TEST_F(TimersTest, HideLastsTwelveTicksAMinute) {
    for (const auto& [hidingTime, minutes] :
         std::vector<std::pair<std::string, int>>{{"0", 1}, {"2", 10}, {"5", 60}}) {
        startWith(hidingTime);
        mnuHideWidget_Click();
        EXPECT_TRUE(gblPlanetWidget->Hidden());
        EXPECT_DOUBLE_EQ(gblPlanetWidget->opacity(), 0);
        EXPECT_TRUE(timerForm().revealWidgetTimer().Enabled());
        EXPECT_EQ(timerForm().revealWidgetTimer().Interval(), 5000);
        EXPECT_NE(settingsText().find("widgetHidden=1\n"), std::string::npos);

        EXPECT_EQ(ticksUntilRevealed(), minutes * 12) << hidingTime;
        EXPECT_DOUBLE_EQ(gblPlanetWidget->opacity(), 0.9);
        EXPECT_FALSE(timerForm().revealWidgetTimer().Enabled());
        EXPECT_EQ(gblRevealTickCount, 0);
        EXPECT_NE(settingsText().find("widgetHidden=0\n"), std::string::npos);
    }
}

TEST_F(TimersTest, AnUnsetHidingTimeRevealsAtTheFirstTick) {
    startWith("9");
    // A hidingTime outside the known values leaves gblMinutesToHide at 0, and the first tick
    // reveals the widget.
    EXPECT_EQ(gblMinutesToHide, 0);
    mnuHideWidget_Click();
    EXPECT_EQ(ticksUntilRevealed(), 1);
}

TEST_F(TimersTest, AHideEndedEarlyShortensTheNextOne) {
    startWith("0");
    mnuHideWidget_Click();
    for (int i = 0; i < 4; ++i) revealWidgetTimer_Timer();
    // Ended another way (as the preferences' hidden box does): the count stays.
    gblPlanetWidget->setHidden(false);
    timerForm().revealWidgetTimer().setEnabled(false);
    mnuHideWidget_Click();
    // The four ticks already counted stay in gblRevealTickCount, so this hide lasts 12 - 4 = 8
    // ticks.
    EXPECT_EQ(ticksUntilRevealed(), 12 - 4);
}

TEST_F(TimersTest, UnhideRequestIsActedOnAndRemoved) {
    startWith("0");
    mnuHideWidget_Click();
    // Only the exact text unhide=true is a request; the next test shows that other spellings are
    // left alone.
    writeSettings(settingsText() + "unhide=true\n");
    settingsTimer_Timer();
    EXPECT_FALSE(gblPlanetWidget->Hidden());
    EXPECT_EQ(settingsText().find("unhide"), std::string::npos);
    EXPECT_EQ(gblWidgetHidden, "1");  // the reveal countdown keeps its own state
    // The reveal timer keeps running even though the request has already shown the widget.
    EXPECT_TRUE(timerForm().revealWidgetTimer().Enabled());
}

TEST_F(TimersTest, OtherUnhideTextIsNeverActedOnNorRemoved) {
    startWith("0");
    for (const char* text : {"True", "yes", "1", ""}) {
        mnuHideWidget_Click();
        const std::string file = "[Software\\Orvo]\nunhide=" + std::string(text) + "\n";
        writeSettings(file);
        settingsTimer_Timer();
        EXPECT_TRUE(gblPlanetWidget->Hidden()) << text;
        // The file must come back byte for byte, so the timer did not rewrite it.
        EXPECT_EQ(settingsText(), file);
    }
}

TEST_F(TimersTest, RequestForAVisibleWidgetIsRemoved) {
    startWith("0");
    writeSettings(settingsText() + "unhide=true\n");
    const int repaints = gblPlanetWidget->repaintRequests();
    settingsTimer_Timer();
    // An unchanged repaint count shows that a visible widget is not redrawn for the request.
    EXPECT_EQ(gblPlanetWidget->repaintRequests(), repaints);
    EXPECT_EQ(settingsText().find("unhide"), std::string::npos);
}

TEST_F(TimersTest, ScreenChangeIsActedOnOnce) {
    startWith("0");
    gblScreenOrientation = "";
    // A stored width that differs from the current one makes the next tick treat the screen as
    // changed.
    gblOldScreenWidthPixels = 1080;  // as if the screen had been turned
    rotationTimer_Timer();
    EXPECT_EQ(gblScreenOrientation,
              gblScreenWidthPixels > gblScreenHeightPixels ? "landscape" : "portrait");
    EXPECT_EQ(gblOldScreenWidthPixels, gblScreenWidthPixels);
    gblScreenOrientation = "unchanged";
    // With the old and current widths now equal, this tick leaves the orientation alone, as the
    // sentinel text shows.
    rotationTimer_Timer();
    EXPECT_EQ(gblScreenOrientation, "unchanged");
}

class AboutTest : public test::AppFixture {
  protected:
    void SetUp() override {
        writeSettings("[Software\\Orvo]\nfirstTimeRun=false\n");
        startUp();
        gblScreenWidthPixels = 1920;
        gblScreenHeightPixels = 1080;
    }
    WidgetForm& window() { return *gblWidgetHost->aboutForm; }
};

TEST_F(AboutTest, VersionLine) {
    // The version text is padded on the left with 124 spaces.
    EXPECT_EQ(aboutVersionText(), std::string(124, ' ') + "version 1.0.3");
}

TEST_F(AboutTest, FadesInCentredReachingFullOnTheTwentiethTick) {
    aboutClickEvent();
    EXPECT_TRUE(window().Visible());
    // Centred on the widget's monitor, the only one here.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // A tolerance of 0.5 allows for rounding of the centred position.
    EXPECT_NEAR(window().Left(), screen.width() / 2.0 - window().Width() / 2, 0.5);
    EXPECT_NEAR(window().Top(), screen.height() / 2.0 - window().Height() / 2, 0.5);
    cwAbout& about = *gblAboutWidget;
    EXPECT_TRUE(about.show());
    EXPECT_TRUE(about.fadeInTimer().Enabled());
    EXPECT_EQ(about.fadeInTimer().Interval(), 20);
    // At a 20 ms interval, 19 ticks still leave the window short of full opacity; the twentieth
    // tick reaches 1 and stops the timer.
    for (int tick = 1; tick < 20; ++tick) about.fadeInTimer().tick();
    EXPECT_LT(about.opacity(), 1);
    EXPECT_TRUE(about.fadeInTimer().Enabled());
    about.fadeInTimer().tick();
    EXPECT_EQ(about.opacity(), 1);
    EXPECT_FALSE(about.fadeInTimer().Enabled());
}

TEST_F(AboutTest, AClickFadesItOutAndHidesIt) {
    aboutClickEvent();
    cwAbout& about = *gblAboutWidget;
    for (int tick = 0; tick < 20; ++tick) about.fadeInTimer().tick();
    about.W_MouseDown(1, 0, 10, 10);
    EXPECT_TRUE(about.fadeOutTimer().Enabled());
    for (int tick = 1; tick < 20; ++tick) about.fadeOutTimer().tick();
    EXPECT_TRUE(window().Visible());
    // The window stays visible through the fade and is hidden only on the last tick, when opacity
    // reaches 0.
    about.fadeOutTimer().tick();
    EXPECT_EQ(about.opacity(), 0);
    EXPECT_FALSE(about.fadeOutTimer().Enabled());
    EXPECT_FALSE(window().Visible());
}

TEST_F(AboutTest, OnlyOneFadeRunsAtATime) {
    aboutClickEvent();
    cwAbout& about = *gblAboutWidget;
    for (int tick = 0; tick < 5; ++tick) about.fadeInTimer().tick();
    about.W_MouseDown(1, 0, 10, 10);  // a click during the fade-in
    EXPECT_FALSE(about.fadeInTimer().Enabled());
    EXPECT_TRUE(about.fadeOutTimer().Enabled());
    aboutClickEvent();  // opened again during the fade-out
    EXPECT_TRUE(about.fadeInTimer().Enabled());
    EXPECT_FALSE(about.fadeOutTimer().Enabled());
}

TEST_F(AboutTest, OpeningItWhenShownRunsOneTickBackToFull) {
    aboutClickEvent();
    cwAbout& about = *gblAboutWidget;
    for (int tick = 0; tick < 20; ++tick) about.fadeInTimer().tick();
    aboutClickEvent();
    // Opening a window that is already shown restarts the fade-in, and one tick finishes it
    // because the opacity is already 1.
    about.fadeInTimer().tick();
    EXPECT_EQ(about.opacity(), 1);
    EXPECT_FALSE(about.fadeInTimer().Enabled());
}

}  // namespace
}  // namespace orvo
