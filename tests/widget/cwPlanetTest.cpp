/*
 * Exercises cwPlanet on its own: the zoom range and which setters ask for a repaint, and hiding
 * and showing with the configured opacity. It also checks Ctrl-wheel zooming from a table of
 * cases, including the gauge text written to gblGaugeSize, and the screen rectangle for a zoom.
 * Each test first sets the globals the planet consults.
 */
#include <gtest/gtest.h>

#include "settings/SettingsRecord.h"
#include "widget/cwPlanet.h"

namespace orvo {
namespace {

class PlanetTest : public testing::Test {
  protected:
    // The member planet is built with the fixture, before this runs. These globals matter for what
    // it consults later, such as the "80" that setHidden(false) turns into opacity 0.8.
    void SetUp() override {
        gblIgnoreMouse = "0";
        gblOpacity = "80";
        gblGaugeSize = "";
    }
    cwPlanet planet;
};

TEST_F(PlanetTest, ZoomIsClampedAndRepaintsOnlyOnAChange) {
    // A new planet starts at 0.1. Values outside 0.05 to 1.2 are clamped, so 2 gives 1.2 and 0
    // gives 0.05.
    EXPECT_DOUBLE_EQ(planet.Zoom(), 0.1);
    planet.setZoom(2);
    EXPECT_DOUBLE_EQ(planet.Zoom(), 1.2);
    planet.setZoom(0);
    EXPECT_DOUBLE_EQ(planet.Zoom(), 0.05);
    planet.setZoom(0.25);
    const int repaints = planet.repaintRequests();
    planet.setZoom(0.25);
    EXPECT_EQ(planet.repaintRequests(), repaints);
    // The direction counts as a change only the first time, so two identical calls add one
    // repaint.
    planet.setZoomDirection("up");
    planet.setZoomDirection("up");
    EXPECT_EQ(planet.repaintRequests(), repaints + 1);

    // Past a limit the zoom stays as it is: nothing to reshape or repaint.
    for (const double limit : {1.2, 0.05}) {
        // Both requests past the limit clamp back to the value already held, so nothing changes
        // and no repaint is asked for.
        planet.setZoom(limit);
        const int atLimit = planet.repaintRequests();
        planet.setZoom(limit > 1 ? 1.22 : 0.03);
        planet.setZoom(limit > 1 ? 5.0 : -1.0);
        EXPECT_EQ(planet.repaintRequests(), atLimit) << limit;
        EXPECT_DOUBLE_EQ(planet.Zoom(), limit);
    }
}

TEST_F(PlanetTest, OpacityAndLockNeverRepaint) {
    const int repaints = planet.repaintRequests();
    planet.setOpacity(0.4);
    planet.setLocked(true);
    EXPECT_DOUBLE_EQ(planet.opacity(), 0.4);
    EXPECT_TRUE(planet.Locked());
    EXPECT_EQ(planet.repaintRequests(), repaints);
}

// Hiding sets opacity 0 and lets clicks through. Showing again takes the opacity from gblOpacity,
// not from before the hide, and repaints once.
TEST_F(PlanetTest, HiddenDrawsNothingAndComesBackAtTheConfiguredOpacity) {
    planet.setOpacity(0.3);
    planet.setHidden(true);
    EXPECT_DOUBLE_EQ(planet.opacity(), 0);
    EXPECT_FALSE(planet.Widget().takesMouse());  // clicks go through to what lies below
    const int repaints = planet.repaintRequests();
    planet.setHidden(true);
    EXPECT_EQ(planet.repaintRequests(), repaints);
    planet.setHidden(false);
    EXPECT_DOUBLE_EQ(planet.opacity(), 0.8);  // not the 0.3 it had before
    EXPECT_TRUE(planet.Widget().takesMouse());
    EXPECT_EQ(planet.repaintRequests(), repaints + 1);
}

TEST_F(PlanetTest, HidingAfterTheOrientationHidItRestoresTheConfiguredOpacity) {
    planet.setOpacity(0);  // the orientation rule's hiding
    planet.setHidden(true);
    planet.setHidden(false);
    EXPECT_DOUBLE_EQ(planet.opacity(), 0.8);
}

// One wheel case: the start zoom and direction, the key-and-button mask the wheel event carries
// (named by each case), the lines turned, the gblIgnoreMouse value, and the expected zoom and
// gauge text.
struct WheelCase {
    const char* name;
    double zoom;
    const char* direction;
    int mouseKeys;
    int lines;
    const char* ignoreMouse;
    double expectedZoom;
    const char* expectedGaugeSize;
};

// Lets googletest name the case in failure messages instead of printing its bytes.
void PrintTo(const WheelCase& c, std::ostream* os) {
    *os << c.name;
}

class WheelTest : public testing::TestWithParam<WheelCase> {};

TEST_P(WheelTest, CtrlWheelZooms) {
    const WheelCase& c = GetParam();
    gblIgnoreMouse = c.ignoreMouse;
    gblGaugeSize = "";
    cwPlanet planet;
    planet.setZoom(c.zoom);
    planet.setZoomDirection(c.direction);
    // The delta is 120 per line, and each line moves the zoom by 0.02. With "down", 0.25 and 1
    // line gives 0.27; "up" gives 0.23; "down" with -3 lines gives 0.19. The gauge text is the
    // zoom times 100 without trailing zeros, e.g. "27".
    planet.W_MouseWheel(c.mouseKeys, 120 * c.lines, c.lines, 0, 0);
    EXPECT_NEAR(planet.Zoom(), c.expectedZoom, 1e-9);
    EXPECT_EQ(gblGaugeSize, c.expectedGaugeSize);
}

// In the clamping cases, 0.06 less 0.02 stops at 0.05 and 1.19 plus 0.02 stops at 1.2. Cases that
// do not zoom leave the gauge text empty.
INSTANTIATE_TEST_SUITE_P(
    Table, WheelTest,
    testing::Values(WheelCase{"downGrowsWithLinesAway", 0.25, "down", 8, 1, "0", 0.27, "27"},
                    WheelCase{"upShrinksWithLinesAway", 0.25, "up", 8, 1, "0", 0.23, "23"},
                    WheelCase{"severalLines", 0.25, "down", 8, -3, "0", 0.19, "19"},
                    WheelCase{"fineZoomKeepsItsDigits", 0.123456789, "down", 8, 1, "0", 0.143456789,
                              "14.3456789"},
                    WheelCase{"clampedAtSmallest", 0.06, "down", 8, -1, "0", 0.05, "5"},
                    WheelCase{"staysAtSmallest", 0.05, "down", 8, -1, "0", 0.05, "5"},
                    WheelCase{"clampedAtLargest", 1.19, "down", 8, 1, "0", 1.2, "120"},
                    WheelCase{"withoutCtrl", 0.25, "down", 0, 1, "0", 0.25, ""},
                    WheelCase{"ctrlAndShift", 0.25, "down", 12, 1, "0", 0.25, ""},
                    WheelCase{"ctrlWithButton", 0.25, "down", 9, 1, "0", 0.25, ""},
                    WheelCase{"mouseIgnored", 0.25, "down", 8, 1, "1", 0.25, ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PlanetTest, ALockedWidgetStillZooms) {
    planet.setLocked(true);
    planet.setZoom(0.25);
    planet.setZoomDirection("down");
    planet.W_MouseWheel(8, 120, 1, 0, 0);
    EXPECT_NEAR(planet.Zoom(), 0.27, 1e-9);
}

TEST(PlanetRect, CoversThePictureSquareScaledByTheZoom) {
    // The exact edges 7.5 and 292.5 span 285 pixels; rounding each outward gives 7 and 293, a
    // square of 286.
    const PixelRect r = planetScreenRect(0.5);
    EXPECT_EQ(r.left, 7);  // 7.5 rounded out
    EXPECT_EQ(r.top, 13);  // 13.5 rounded out
    EXPECT_EQ(r.left + r.width, 293);
    EXPECT_EQ(r.top + r.height, 299);
}

}  // namespace
}  // namespace orvo
