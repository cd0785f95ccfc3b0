/*
 * Checks the placement arithmetic through tables of cases: where a widget lands on one screen or
 * across several monitors, which orientation it takes, and whether an aspect rule hides it.
 * Further tests cover percentages, content bounds and overflow. Each table row runs as one named
 * test, and its expected numbers encode the rules the placement functions keep.
 */
#include <gtest/gtest.h>

#include "common/RuntimeError.h"
#include "widget/Placement.h"

namespace orvo {
namespace {

TEST(Twips, PerPixelFromDotsPerInch) {
    // Twips per pixel is 1440 divided by the dots per inch: 1440 / 96 = 15 and 1440 / 120 = 12.
    EXPECT_DOUBLE_EQ(twipsPerPixel(96), 15);
    EXPECT_DOUBLE_EQ(twipsPerPixel(120), 12);
    EXPECT_DOUBLE_EQ(twipsPerPixel(144), 10);
}

// One row of the single-screen table: the saved position, the screen size, the rules and the
// expected result.
struct PlaceCase {
    const char* name;
    double left, top;
    int width, height;
    PlacementRules rules;
    double expectedLeft, expectedTop;
    const char* orientation;
    bool hidden;
};

// Lets GoogleTest print a failing row by its name instead of its raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class PlacementTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlacementTest, Places) {
    const PlaceCase& c = GetParam();
    const Placement placed = placeOnScreen(c.left, c.top, c.width, c.height, c.rules);
    EXPECT_EQ(placed.left, c.expectedLeft);
    EXPECT_EQ(placed.top, c.expectedTop);
    EXPECT_EQ(placed.orientation, c.orientation);
    EXPECT_EQ(placed.hideWidget, c.hidden);
}

// Rules that lock the position in landscape; the rows expect an empty horizontal offset to keep
// the whole saved position, even with a vertical offset given.
PlacementRules landscapeAt(const char* h, const char* y) {
    PlacementRules rules;
    rules.widgetLandscape = "1";
    rules.landscapeHoffset = h;
    rules.landscapeYoffset = y;
    return rules;
}

// The portrait counterpart; with both offsets empty the rows expect the origin rather than the
// saved position.
PlacementRules portraitAt(const char* h, const char* y) {
    PlacementRules rules;
    rules.widgetPortrait = "1";
    rules.portraitHoffset = h;
    rules.portraitYoffset = y;
    return rules;
}

// In the rows, aspect "1" hides the widget only in portrait and "2" only in landscape.
PlacementRules hiddenIn(const char* aspect) {
    PlacementRules rules;
    rules.aspectHidden = aspect;
    return rules;
}

// Worked numbers for a 1920 x 1080 screen: a left above 1870 (width less 50) comes back to 1770
// (width less 150), and a top above 1030 comes back to 930 the same way. A negative left becomes
// 10 and a negative top becomes 0. Only a width greater than the height counts as landscape, so a
// square screen is portrait. A landscape rule does nothing on a portrait screen, and a locked
// offset is pulled back like a saved one: -5 and 5000 become 10 and 930.
INSTANTIATE_TEST_SUITE_P(
    Table, PlacementTest,
    testing::Values(
        PlaceCase{"landscape", 100, 100, 1920, 1080, {}, 100, 100, "landscape", false},
        PlaceCase{"portrait", 100, 100, 1080, 1920, {}, 100, 100, "portrait", false},
        PlaceCase{"squareIsPortrait", 100, 100, 1000, 1000, {}, 100, 100, "portrait", false},
        PlaceCase{"firstRunStaysAtOrigin", 0, 0, 1920, 1080, {}, 0, 0, "landscape", false},
        PlaceCase{"negativeLeftBecomes10", -40, 50, 1920, 1080, {}, 10, 50, "landscape", false},
        PlaceCase{"negativeTopBecomes0", 50, -40, 1920, 1080, {}, 50, 0, "landscape", false},
        PlaceCase{"pastRightIsPulledBack", 1871, 50, 1920, 1080, {}, 1770, 50, "landscape", false},
        PlaceCase{"justInsideStays", 1870, 50, 1920, 1080, {}, 1870, 50, "landscape", false},
        PlaceCase{"pastBottomIsPulledBack", 50, 1031, 1920, 1080, {}, 50, 930, "landscape", false},
        PlaceCase{"landscapePosition", 5, 5, 1920, 1080, landscapeAt("300", "200"), 300, 200,
                  "landscape", false},
        PlaceCase{"landscapeEmptyOffsetKeepsPosition", 5, 6, 1920, 1080, landscapeAt("", "200"), 5,
                  6, "landscape", false},
        PlaceCase{"landscapeRuleIgnoredInPortrait", 5, 6, 1080, 1920, landscapeAt("300", "200"), 5,
                  6, "portrait", false},
        PlaceCase{"portraitPosition", 5, 5, 1080, 1920, portraitAt("30", "40"), 30, 40, "portrait",
                  false},
        PlaceCase{"portraitEmptyOffsetsGoToOrigin", 500, 600, 1080, 1920, portraitAt("", ""), 0, 0,
                  "portrait", false},
        PlaceCase{"landscapeOffsetPulledBackOnScreen", 5, 5, 1920, 1080, landscapeAt("-5", "5000"),
                  10, 930, "landscape", false},
        PlaceCase{"hiddenInLandscape", 5, 5, 1920, 1080, hiddenIn("2"), 5, 5, "landscape", true},
        PlaceCase{"notHiddenInPortraitByLandscapeRule", 5, 5, 1080, 1920, hiddenIn("2"), 5, 5,
                  "portrait", false},
        PlaceCase{"hiddenInPortrait", 5, 5, 1080, 1920, hiddenIn("1"), 5, 5, "portrait", true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Two monitors side by side: a 1600 x 1000 primary and a 1600 x 1200 one at its right.
const std::vector<MonitorRect> kSideBySide{{0, 0, 1600, 1000}, {1600, 0, 1600, 1200}};
// The same with the right one turned to portrait.
const std::vector<MonitorRect> kRightTurned{{0, 0, 1600, 1000}, {1600, 0, 1000, 1600}};

// Like PlaceCase, but the row points at the monitor list it is placed on instead of giving one
// screen size.
struct MonitorsCase {
    const char* name;
    double left, top;
    const std::vector<MonitorRect>* monitors;
    PlacementRules rules;
    double expectedLeft, expectedTop;
    const char* orientation;
    bool hidden;
};

void PrintTo(const MonitorsCase& c, std::ostream* os) {
    *os << c.name;
}

class MonitorsTest : public testing::TestWithParam<MonitorsCase> {};

TEST_P(MonitorsTest, Places) {
    const MonitorsCase& c = GetParam();
    const Placement placed = placeOnMonitors(c.left, c.top, *c.monitors, c.rules);
    EXPECT_EQ(placed.left, c.expectedLeft);
    EXPECT_EQ(placed.top, c.expectedTop);
    EXPECT_EQ(placed.orientation, c.orientation);
    EXPECT_EQ(placed.hideWidget, c.hidden);
}

// Each monitor has its own edges. The right one of kSideBySide ends at 3200 across and 1200 down,
// so a left of 3160 comes back to 3050 and a top of 1160 to 1050. A point on no monitor goes to
// the nearest one and is pulled back there: (1000, 1100) gets a top of 850 on the primary, and a
// left of 5000 becomes 3050. Orientation and rules follow the monitor the point is on, and a
// locked 3190 is pulled onto the monitor that holds it.
INSTANTIATE_TEST_SUITE_P(
    Table, MonitorsTest,
    testing::Values(
        MonitorsCase{"onTheRightMonitorKept", 2000, 100, &kSideBySide, {}, 2000, 100, "landscape",
                     false},
        MonitorsCase{"belowThePrimaryOnTheRightKept", 2000, 1100, &kSideBySide, {}, 2000, 1100,
                     "landscape", false},
        MonitorsCase{"pastTheRightMonitorsEdge", 3160, 100, &kSideBySide, {}, 3050, 100,
                     "landscape", false},
        MonitorsCase{"pastTheRightMonitorsBottom", 2000, 1160, &kSideBySide, {}, 2000, 1050,
                     "landscape", false},
        MonitorsCase{"nearTheBorderOnThePrimary", 1560, 100, &kSideBySide, {}, 1450, 100,
                     "landscape", false},
        MonitorsCase{"belowThePrimaryGoesToIt", 1000, 1100, &kSideBySide, {}, 1000, 850,
                     "landscape", false},
        MonitorsCase{"beyondEveryMonitorGoesToTheNearest", 5000, 100, &kSideBySide, {}, 3050, 100,
                     "landscape", false},
        MonitorsCase{"leftOfEveryMonitor", -500, -20, &kSideBySide, {}, 10, 0, "landscape", false},
        MonitorsCase{"orientationOfItsMonitor", 2000, 100, &kRightTurned, portraitAt("1700", "50"),
                     1700, 50, "portrait", false},
        MonitorsCase{"primaryStaysLandscape", 100, 100, &kRightTurned, portraitAt("1700", "50"),
                     100, 100, "landscape", false},
        MonitorsCase{"lockedPositionPulledOntoItsOwnMonitor", 100, 100, &kSideBySide,
                     landscapeAt("3190", "20"), 3050, 20, "landscape", false},
        MonitorsCase{"hiddenInPortraitOnAPortraitMonitor", 2000, 100, &kRightTurned,
                     hiddenIn("1"), 2000, 100, "portrait", true},
        MonitorsCase{"notHiddenOnTheLandscapeOne", 100, 100, &kRightTurned, hiddenIn("1"), 100,
                     100, "landscape", false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A point on no monitor gets the nearest one: (1590, 1150) is 150 below the primary but only 10
// left of the right one, so it gets index 1.
TEST(Monitors, TheOneThatHoldsAPointOrTheNearest) {
    EXPECT_EQ(monitorFor(0, 0, kSideBySide), 0U);
    EXPECT_EQ(monitorFor(1599, 999, kSideBySide), 0U);
    EXPECT_EQ(monitorFor(1600, 0, kSideBySide), 1U);
    EXPECT_EQ(monitorFor(1000, 1100, kSideBySide), 0U);  // 100 below the primary
    EXPECT_EQ(monitorFor(1590, 1150, kSideBySide), 1U);  // 10 left of the right one
    EXPECT_EQ(monitorFor(-1, -1, kSideBySide), 0U);
    EXPECT_TRUE(onAnyMonitor(2000, 1100, kSideBySide));
    EXPECT_FALSE(onAnyMonitor(1000, 1100, kSideBySide));
}

TEST(Monitors, PercentagesAreOfTheWidgetsMonitor) {
    PlacementRules rules;
    rules.widgetPosition = "1";
    // On the right monitor, (2400 - 1600) / 1600 gives 50 and 300 / 1200 gives 25, each as text
    // with a leading space.
    const Placement placed = placeOnMonitors(2400, 300, kSideBySide, rules);
    EXPECT_EQ(placed.hLocationPerc, " 50");
    EXPECT_EQ(placed.vLocationPerc, " 25");
}

// The window moves until the content rectangle, given relative to the window, lies on the monitor.
// At 1450 the disk's right edge is 1450 + 6 + 228 = 1684, so the window moves to 1600 - 234 =
// 1366.
TEST(Monitors, ContentIsBroughtWholeOntoAMonitor) {
    const MonitorRect left{0, 0, 1600, 1000};
    const MonitorRect disk{6, 9, 228, 228};  // the planet at zoom 0.4
    struct Case {
        Position window, expected;
    } cases[] = {
        {{100, 50}, {100, 50}},     // inside already
        {{1450, 100}, {1366, 100}}, // past the right edge
        {{1450, 950}, {1366, 763}}, // past the right and the bottom
        {{-40, -30}, {-6, -9}},     // the window's corner may stand off the monitor
    };
    for (const Case& c : cases) {
        const Position placed = bringContentOnto(c.window, disk, left);
        EXPECT_EQ(placed.left, c.expected.left) << c.window.left;
        EXPECT_EQ(placed.top, c.expected.top) << c.window.top;
    }
    // Content larger than the monitor keeps its top-left on it.
    const Position big = bringContentOnto({500, 500}, {0, 0, 2000, 2000}, left);
    EXPECT_EQ(big.left, 0);
    EXPECT_EQ(big.top, 0);
}

TEST(Placement, PercentagesOnlyWhenAsked) {
    PlacementRules rules;
    // With widgetPosition unset the percentage tests false, so none is produced.
    EXPECT_FALSE(placeOnScreen(960, 270, 1920, 1080, rules).hLocationPerc);
    rules.widgetPosition = "1";
    const Placement placed = placeOnScreen(960, 270, 1920, 1080, rules);
    EXPECT_EQ(placed.hLocationPerc, " 50");
    EXPECT_EQ(placed.vLocationPerc, " 25");
    // A percentage is a double: its text keeps fifteen digits.
    const Placement third = placeOnScreen(640, 360, 1920, 1080, rules);
    EXPECT_EQ(third.hLocationPerc, " 33.3333333333333");
    EXPECT_EQ(third.vLocationPerc, " 33.3333333333333");
}

TEST(Placement, ScreenArithmeticOverflowIsError6) {
    try {
        // A width of INT32_MIN + 10 makes the screen arithmetic overflow, which must surface as a
        // RuntimeError carrying kErrOverflow.
        placeOnScreen(0, 0, INT32_MIN + 10, 100, {});
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), kErrOverflow);
    }
}

}  // namespace
}  // namespace orvo
