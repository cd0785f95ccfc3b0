/*
 * Helpers for font settings: a rounded multiply-divide, packing UTF-8 text into a fixed byte
 * buffer as one byte per character and back, and tenths of a point to points; toInt32 and toInt16
 * do the rounding.
 */
#include "prefs/FontRules.h"

#include <cmath>

#include "common/NumberText.h"

namespace orvo {

std::int32_t fMulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0) return -1;
    // The product is taken in 64 bits, so 100000 × 100000 ÷ 1000 gives 10000000 instead of
    // overflowing.
    return toInt32(static_cast<double>(static_cast<std::int64_t>(a) * b) / c);
}

// The ANSI code page is Latin-1 here: UTF-8 text is taken to it, and characters it
// has no code for become "?".
void StringToByte(const std::string& text, std::vector<std::uint8_t>& bytes) {
    // An empty buffer gets nothing, not even a terminator; room keeps the last byte untouched.
    if (bytes.empty()) return;
    const std::size_t room = bytes.size() - 1;
    std::size_t at = 0;
    // at advances one per character, while i advances by that character's byte length.
    for (std::size_t i = 0; i < text.size() && at < room; ++at) {
        const auto lead = static_cast<unsigned char>(text[i]);
        unsigned code = lead;
        std::size_t length = 1;
        // A two-byte lead with no byte after it is copied as its own value. Example: C3 A9 decodes
        // to 0xE9; codes above 0xFF become '?'.
        if (lead >= 0xC0 && lead < 0xE0 && i + 1 < text.size()) {
            code = (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            length = 2;
        } else if (lead >= 0xE0) {
            code = '?';
            length = lead >= 0xF0 ? 4 : 3;
        }
        bytes[at] = static_cast<std::uint8_t>(code <= 0xFF ? code : '?');
        i += length;
    }
}

std::string fByteToString(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (std::uint8_t byte : bytes) {
        if (byte == 0) break;
        if (byte < 0x80) {
            text += static_cast<char>(byte);
        } else {
            // Bytes 0x80 and above become two-byte UTF-8, so 0xE9 returns as C3 A9, reversing
            // StringToByte.
            text += static_cast<char>(0xC0 | byte >> 6);
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

std::int16_t pointsFromTenths(std::int32_t tenths) {
    return toInt16(tenths / 10.0);
}

}  // namespace orvo
