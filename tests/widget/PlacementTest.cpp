#include <gtest/gtest.h>

#include "common/RuntimeError.h"
#include "widget/Placement.h"

namespace orvo {
namespace {

TEST(Twips, PerPixelFromDotsPerInch) {
    EXPECT_DOUBLE_EQ(twipsPerPixel(96), 15);
    EXPECT_DOUBLE_EQ(twipsPerPixel(120), 12);
    EXPECT_DOUBLE_EQ(twipsPerPixel(144), 10);
}

struct PlaceCase {
    const char* name;
    double left, top;
    int width, height;
    PlacementRules rules;
    double expectedLeft, expectedTop;
    const char* orientation;
    bool hidden;
};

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

PlacementRules landscapeAt(const char* h, const char* y) {
    PlacementRules rules;
    rules.widgetLandscape = "1";
    rules.landscapeHoffset = h;
    rules.landscapeYoffset = y;
    return rules;
}

PlacementRules portraitAt(const char* h, const char* y) {
    PlacementRules rules;
    rules.widgetPortrait = "1";
    rules.portraitHoffset = h;
    rules.portraitYoffset = y;
    return rules;
}

PlacementRules hiddenIn(const char* aspect) {
    PlacementRules rules;
    rules.aspectHidden = aspect;
    return rules;
}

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

TEST(Placement, PercentagesOnlyWhenAsked) {
    PlacementRules rules;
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
        placeOnScreen(0, 0, INT32_MIN + 10, 100, {});
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), kErrOverflow);
    }
}

}  // namespace
}  // namespace orvo
