#include <gtest/gtest.h>

#include "prefs/PrefsGeometry.h"

namespace orvo {
namespace {

TEST(PrefsGeometry, TabArithmetic) {
    EXPECT_EQ(prefsWindowWidth(8670), 8985);
    EXPECT_EQ(scrollbarCoverLeft(8670), 7980);
    // The Sounds page: its buttons at 1150 + 1965 + 150.
    const int row = buttonRowTop(1150, 1965);
    EXPECT_EQ(row, 3265);
    // A window 9090 wide whose inside is 8970: borders of 60 and a caption of 340.
    EXPECT_EQ(tabWindowHeight(row + 360, {9090, 4000, 8970, 3600}), 3265 + 360 + 340 + 60 + 200);
    // Before a window has a frame, its height is the page's plus the margin.
    EXPECT_EQ(tabWindowHeight(row + 360, {8985, 5000, 8985, 5000}), 3825);
    // Halves of the border go to the even neighbour, as a whole-number conversion does.
    EXPECT_EQ(tabWindowHeight(100, {105, 50, 100, 40}), 100 + 8 + 2 + 200);
}

TEST(PrefsGeometry, PictureSizeBandsAndAspect) {
    const std::pair<double, int> bands[] = {{9090, 600},  {10499, 600},  {10500, 730},
                                            {11999, 730}, {12000, 834},  {13500, 940},
                                            {14999, 940}, {15000, 1010}, {40000, 1010}};
    for (const auto& [width, resolution] : bands)
        EXPECT_EQ(tabIconResolutionFor(width), resolution) << width;
    EXPECT_DOUBLE_EQ(widthForHeight(11055, 11055.0 / 9090), 9090);
    EXPECT_DOUBLE_EQ(widthForHeight(22110, 11055.0 / 9090), 18180);
}

TEST(PrefsGeometry, TwipsToPixels) {
    EXPECT_EQ(twipsToPixels(1140, 15), 76);
    EXPECT_EQ(twipsToPixels(-15, 15), -1);
    EXPECT_EQ(twipsToPixels(8985, 15), 599);
    EXPECT_EQ(twipsToPixels(1440, 7.5), 192);
    EXPECT_EQ(twipsToPixels(150, 0), 10);  // no resolution known: 96 dpi
}

TEST(PrefsGeometry, StoredPositionOrCentred) {
    const TwipsArea screen{0, 0, 28800, 16200};
    const PrefsPosition stored = storedPrefsPosition("1500", "-300", screen, 9090, 6000);
    EXPECT_EQ(stored.left, 1500);
    EXPECT_EQ(stored.top, -300);
    const PrefsPosition centred = storedPrefsPosition("", "", screen, 9090, 6000);
    EXPECT_EQ(centred.left, 28800 / 2 - 9090 / 2.0);
    EXPECT_EQ(centred.top, 16200 / 2 - 6000 / 2);
    EXPECT_EQ(storedPrefsPosition("abc", "", screen, 9090, 6000).left, 0);
    // On a monitor right of the primary one.
    const PrefsPosition onTheRight =
        storedPrefsPosition("", "", {24000, 0, 24000, 18000}, 9090, 6000);
    EXPECT_EQ(onTheRight.left, 24000 + 12000 - 9090 / 2.0);
    EXPECT_EQ(onTheRight.top, 9000 - 3000);
}

TEST(PrefsGeometry, KeptWholeOnTheWorkArea) {
    // A work area of 1600 x 860 from (0, 40), a monitor right of it from (1600, 0).
    const TwipsArea area{0, 40, 1600, 860};
    struct Case {
        double left, top, width, height;
        double expectedLeft, expectedTop;
    };
    for (const Case& c : {Case{100, 100, 600, 700, 100, 100},     // whole already
                          Case{1320, 400, 606, 352, 994, 400},    // off the right edge
                          Case{1320, 700, 606, 352, 994, 548},    // and the bottom
                          Case{-50, 0, 606, 352, 0, 40},          // above the panel, left
                          Case{1320, 400, 1700, 352, 0, 400},     // wider than the area
                          Case{300, 400, 606, 1392, 300, 40}}) {  // taller: title bar in reach
        const PrefsPosition kept = keptOnWorkArea({c.left, c.top}, c.width, c.height, area);
        EXPECT_EQ(kept.left, c.expectedLeft) << c.left << "," << c.top;
        EXPECT_EQ(kept.top, c.expectedTop) << c.left << "," << c.top;
    }
    const PrefsPosition right = keptOnWorkArea({3000, 100}, 606, 352, {1600, 0, 1280, 1024});
    EXPECT_EQ(right.left, 1600 + 1280 - 606);
    EXPECT_EQ(right.top, 100);
}

struct OpeningCase {
    const char* name;
    double left, top;
    double widgetLeft;
    double expectedLeft, expectedTop;
};

class OpeningTest : public testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningTest, PlacesTheWindow) {
    const OpeningCase& c = GetParam();
    // A 1920 × 1080 screen at 15 twips a pixel, a window 9090 wide, a widget 1200 wide.
    const PrefsPosition position =
        openingPrefsPosition({c.left, c.top}, 9090, c.widgetLeft, 1200, 15, 1920 * 15);
    EXPECT_EQ(position.left, c.expectedLeft);
    EXPECT_EQ(position.top, c.expectedTop);
}

INSTANTIATE_TEST_SUITE_P(Table, OpeningTest,
                         testing::Values(
                             // Left 0 with room right of the widget: it stays at 0.
                             OpeningCase{"zeroWithRoom", 0, 100, 100, 0, 100},
                             // Left 0 without room: 200 left of the widget.
                             OpeningCase{"zeroNoRoom", 0, 100, 1000, 1000 * 15 - (9090 + 200), 100},
                             // ...which is below 0 for a widget near the left edge: 0.
                             OpeningCase{"zeroNoRoomNearTheLeft", 0, 100, 500, 0, 100},
                             OpeningCase{"negativeLeftAndTop", -40, -300, 100, 0, 0},
                             OpeningCase{"storedElsewhere", 4500, 900, 1000, 4500, 900},
                             // Beyond the screen's right edge: used as it is.
                             OpeningCase{"offTheScreen", 40000, 900, 0, 40000, 900}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace orvo
