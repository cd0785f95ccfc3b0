#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

// a × b ÷ c to the nearest whole number, halves to even; -1 when c is 0.
std::int32_t fMulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

// Copies the text's characters, as their ANSI codes, into the bytes from the first
// onward, leaving at least the last byte as it was (a terminating zero).
void StringToByte(const std::string& text, std::vector<std::uint8_t>& bytes);

// The text of the bytes up to the first zero byte, or all of them.
std::string fByteToString(const std::vector<std::uint8_t>& bytes);

// A font dialog's point size in tenths as whole points, halves to even (105 -> 10,
// 115 -> 12).
std::int16_t pointsFromTenths(std::int32_t tenths);

}  // namespace orvo
