/*
 * Tables of text-to-number and number-to-text conversions following the classic number formats.
 * val reads the leading number. numberToText writes a leading space for non-negative values and
 * drops a leading zero. The toInt and checked helpers round halves to even and raise error 6 on
 * overflow. PrintTo overloads let gtest name a failing row by its text or value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/NumberText.h"
#include "common/RuntimeError.h"
#include "support/ErrorOf.h"

namespace orvo {
namespace {

using test::errorOf;

struct ValCase {
    const char* text;
    double expected;
};

void PrintTo(const ValCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ValTest : public testing::TestWithParam<ValCase> {};

TEST_P(ValTest, ReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(val(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// Spaces inside the digits are skipped ("1 2" gives 12), and reading stops at a second point or a
// bare exponent. &H and &O read hex and octal, with &HFFFF taken as a 16-bit -1. A result out of
// range, such as 1e999, gives 0.
INSTANTIATE_TEST_SUITE_P(Table, ValTest,
                         testing::Values(ValCase{"  40", 40}, ValCase{"40  ", 40},
                                         ValCase{"12abc", 12}, ValCase{"abc", 0}, ValCase{"", 0},
                                         ValCase{"-3.5", -3.5}, ValCase{" 1523", 1523},
                                         ValCase{"-40", -40}, ValCase{".5", 0.5},
                                         ValCase{" .5", 0.5}, ValCase{"1 2", 12},
                                         ValCase{"1.5.3", 1.5}, ValCase{"2e3", 2000},
                                         ValCase{"2e", 2}, ValCase{"&HFF", 255},
                                         ValCase{"&HFFFF", -1}, ValCase{"&O17", 15},
                                         ValCase{"+7", 7}, ValCase{"-", 0}, ValCase{"1e999", 0}));

struct TextCase {
    double value;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.value;
}

class NumberToTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(NumberToTextTest, WritesTheStoredForm) {
    EXPECT_EQ(numberToText(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberToTextTest,
    testing::Values(TextCase{1523, " 1523"}, TextCase{0, " 0"}, TextCase{-40, "-40"},
                    TextCase{12.5, " 12.5"}, TextCase{0.5, " .5"}, TextCase{-0.5, "-.5"},
                    TextCase{27.000000000000004, " 27"}, TextCase{1234567.4, " 1234567"},
                    TextCase{123.4567891, " 123.4568"}, TextCase{12345678, " 1.234568E+07"},
                    TextCase{0.0001, " .0001"}, TextCase{0.00001, " 1E-05"}, TextCase{-0.0, " 0"},
                    TextCase{99999995, " 1E+08"}));

TEST(NumberText, TrimmedTextDropsOnlyTheSignSpace) {
    // 0.27 * 100 is 27.000000000000004 in binary, which the seven-digit format rounds to 27.
    EXPECT_EQ(numberToTrimmedText(0.27 * 100), "27");
    EXPECT_EQ(numberToTrimmedText(-5), "-5");
}

TEST(NumberText, DoublesKeepFifteenSignificantDigits) {
    // Fifteen digits: 1e15 needs sixteen, so it is written in E form.
    EXPECT_EQ(doubleToText(100.0 / 3), " 33.3333333333333");
    EXPECT_EQ(doubleToTrimmedText(0.27 * 100), "27");
    EXPECT_EQ(doubleToTrimmedText(0.29 * 100 + 0.02 * 100), "31");
    EXPECT_EQ(doubleToText(-2.0 / 3), "-.666666666666667");
    EXPECT_EQ(doubleToText(123456789012345.0), " 123456789012345");
    EXPECT_EQ(doubleToText(1e15), " 1E+15");
    EXPECT_EQ(doubleToText(0), " 0");
}

TEST(NumberText, WholeNumbersRoundHalvesToEven) {
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
    EXPECT_EQ(toInt16(2.5), 2);
    EXPECT_EQ(toInt16(3.5), 4);
    EXPECT_EQ(toInt16(-2.5), -2);
    EXPECT_EQ(toInt32(15.0000001), 15);
    EXPECT_EQ(toInt32(14.5), 14);
    EXPECT_EQ(toInt16(32767.4), 32767);
    EXPECT_EQ(toInt32(-2147483648.0), INT32_MIN);
}

TEST(NumberText, OverflowRaisesError6) {
    // 32767.5 rounds to 32768, one past the 16-bit range, while 32767.4 rounds down into it.
    EXPECT_EQ(errorOf([] { toInt16(32767.5); }), kErrOverflow);
    EXPECT_EQ(errorOf([] { toInt16(-32769); }), kErrOverflow);
    EXPECT_EQ(errorOf([] { toInt32(2147483648.0); }), kErrOverflow);
    EXPECT_EQ(errorOf([] { toInt32(NAN); }), kErrOverflow);
    EXPECT_EQ(errorOf([] { checkedMul32(100000, 100000); }), kErrOverflow);
    EXPECT_EQ(errorOf([] { checkedSub32(INT32_MIN, 50); }), kErrOverflow);
    EXPECT_EQ(errorOf([] { checkedAdd16(32767, 1); }), kErrOverflow);
    EXPECT_EQ(checkedMul32(1920, 15), 28800);
}

TEST(NumberText, BooleanFromText) {
    // Words are matched without regard to case, and any number other than zero is true. Other
    // words, empty text and part-numeric text raise type mismatch.
    EXPECT_TRUE(textToBool("true"));
    EXPECT_TRUE(textToBool("TRUE"));
    EXPECT_FALSE(textToBool("False"));
    EXPECT_TRUE(textToBool("1"));
    EXPECT_TRUE(textToBool("-1"));
    EXPECT_TRUE(textToBool(" 2.5 "));
    EXPECT_FALSE(textToBool("0"));
    EXPECT_EQ(errorOf([] { textToBool("yes"); }), kErrTypeMismatch);
    EXPECT_EQ(errorOf([] { textToBool(""); }), kErrTypeMismatch);
    EXPECT_EQ(errorOf([] { textToBool("12abc"); }), kErrTypeMismatch);
}

}  // namespace
}  // namespace orvo
