#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvo {

// Leading-number parse: blanks are skipped, the longest leading number is read and
// anything after it ignored; text that does not start with a number reads as 0.
// "  40" -> 40, "12abc" -> 12, "abc" -> 0, "-3.5" -> -3.5, "&HFF" -> 255.
double val(std::string_view text);

// Text of a single-precision number, as positions are stored: a leading space for
// values of zero and above (a minus sign otherwise), "." as decimal separator, at most
// seven significant digits, no leading zero before the point (" .5").
std::string numberToText(double value);

// numberToText without its leading space.
std::string numberToTrimmedText(double value);

// The same for a double-precision number: up to fifteen significant digits.
std::string doubleToText(double value);
std::string doubleToTrimmedText(double value);

// Whole-number conversions that round halves to even; outside the range they raise
// error 6 (Overflow).
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);

// A window coordinate in pixels: truncated toward zero and held within what the
// window system can add a window's size to (±16,000,000); NaN gives 0. Any number a
// settings file can hold becomes a defined position this way.
int toPixelCoordinate(double value);

// 32-bit arithmetic that raises error 6 instead of wrapping.
std::int32_t checkedAdd32(std::int32_t a, std::int32_t b);
std::int32_t checkedSub32(std::int32_t a, std::int32_t b);
std::int32_t checkedMul32(std::int32_t a, std::int32_t b);
std::int16_t checkedAdd16(std::int16_t a, std::int16_t b);

// True for text that is a complete number (blanks around it allowed).
bool isNumericText(std::string_view text);

// "true"/"false" in any letter case, or a number (non-zero is true); anything else
// raises error 13 (Type mismatch).
bool textToBool(std::string_view text);

}  // namespace orvo
