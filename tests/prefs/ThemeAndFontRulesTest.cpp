/*
 * Checks the theme and font helpers: the dark-shade test on a red value, packing three channels
 * into one colour number, tab picture names by shade and size, a rounded multiply-then-divide,
 * points from tenths, and face names copied into and out of a zero-ended byte buffer.
 */
#include <gtest/gtest.h>

#include "prefs/FontRules.h"
#include "prefs/ThemeRules.h"

namespace orvo {
namespace {

TEST(ThemeRules, RedOf212IsTheDarkShade) {
    EXPECT_TRUE(isDarkShade(212));
    EXPECT_FALSE(isDarkShade(240));
    EXPECT_FALSE(isDarkShade(211));
    // Only 212 itself counts as dark, not its neighbours. Packing 212, 208, 200 must give the
    // classic button face exactly, and the dark shade's own channels must give something else.
    EXPECT_EQ(colourNumber(212, 208, 200), kClassicButtonFace);
    EXPECT_NE(colourNumber(kDarkShade.red, kDarkShade.green, kDarkShade.blue), kClassicButtonFace);
}

TEST(ThemeRules, PictureNamesPerShadeAndSize) {
    EXPECT_EQ(tabPictureFile("/p\\resources\\images", "general", true, 600),
              "/p\\resources\\images\\general-icon-dark-600.jpg");
    EXPECT_EQ(tabPictureFile("F", "windows", false, 1010), "F\\windows-icon-light-1010.jpg");
    EXPECT_EQ(clickedTabPictureFile("F", "general", true), "F\\general-icon-dark-600-clicked.jpg");
    EXPECT_EQ(clickedTabPictureFile("F", "about", false), "F\\about-icon-light-600-clicked.jpg");
}

TEST(FontRules, MulDivRoundsHalvesToEvenAndGuardsZero) {
    // Halves go to the even neighbour on either sign. A zero divisor yields -1. 2000000000 × 3
    // exceeds a 32-bit int, so the product has to be held wider before dividing.
    EXPECT_EQ(fMulDiv(8, 96, 72), 11);  // 10.67
    EXPECT_EQ(fMulDiv(3, 3, 2), 4);     // 4.5
    EXPECT_EQ(fMulDiv(5, 1, 2), 2);     // 2.5
    EXPECT_EQ(fMulDiv(-9, 1, 2), -4);   // -4.5
    EXPECT_EQ(fMulDiv(7, 7, 0), -1);
    EXPECT_EQ(fMulDiv(2000000000, 3, 3), 2000000000);  // no overflow on the way
}

TEST(FontRules, PointsFromTenths) {
    EXPECT_EQ(pointsFromTenths(105), 10);
    // 10.5 falls to 10 while 11.5 rises to 12: the same half-to-even rule, applied to tenths of a
    // point.
    EXPECT_EQ(pointsFromTenths(115), 12);
    EXPECT_EQ(pointsFromTenths(80), 8);
    EXPECT_EQ(pointsFromTenths(84), 8);
}

TEST(FontRules, BytesOfAFaceName) {
    std::vector<std::uint8_t> bytes(8, 0);
    StringToByte("Centurion Light SF", bytes);
    // Seven characters fit; the last byte stays the terminating zero.
    EXPECT_EQ(fByteToString(bytes), "Centuri");
    EXPECT_EQ(bytes.back(), 0);
    std::vector<std::uint8_t> latin(8, 0);
    StringToByte("Caf\xC3\xA9", latin);  // é is one ANSI character
    EXPECT_EQ(latin[3], 0xE9);
    EXPECT_EQ(fByteToString(latin), "Caf\xC3\xA9");
    // Reading stops at the first zero byte, or at the end of the buffer when no zero is there.
    EXPECT_EQ(fByteToString({'A', 'b', 0, 'c'}), "Ab");
    EXPECT_EQ(fByteToString({'x', 'y'}), "xy");
}

}  // namespace
}  // namespace orvo
