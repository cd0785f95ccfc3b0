/*
 * Converts settings-file bytes to and from text: decodeFile turns UTF-16 with a byte-order mark
 * into UTF-8 and passes other bytes through, and encodeFile turns UTF-8 back into UTF-16 with the
 * mark. Malformed input on either side becomes U+FFFD instead of failing.
 */
#include "settings/IniEncoding.h"

#include <cstdint>

namespace orvo::ini {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Encodes one code point in one to four bytes by range, e.g. U+00E9 gives 0xC3 0xA9; callers pass
// nothing above 0x10FFFF.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Writes one 16-bit unit in the file's byte order: 0xFEFF gives FF FE little-endian, FE FF
// big-endian.
void appendUnit(std::string& out, std::uint16_t unit, bool littleEndian) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    out += littleEndian ? low : high;
    out += littleEndian ? high : low;
}

// The next code point of UTF-8 text; a byte that does not start a well-formed
// sequence counts as one U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    int length = 0;
    char32_t c = 0;
    if (first < 0x80) {
        ++at;
        return first;
    } else if (first >= 0xC2 && first <= 0xDF) {
        length = 2, c = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3, c = first & 0x0F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4, c = first & 0x07;
    } else {
        ++at;
        return kReplacement;
    }
    // A sequence cut short by the end of the text yields one replacement and advances a single
    // byte.
    if (at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        // Only the lead byte is consumed, so the bad byte is examined again as a possible start.
        if ((next & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, values past U+10FFFF and surrogate values are rejected.
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += static_cast<std::size_t>(length);
    return c;
}

}  // namespace

DecodedText decodeFile(std::string_view bytes) {
    DecodedText decoded;
    // Fewer than two bytes cannot hold a mark, so they are kept as bytes.
    if (bytes.size() < 2) {
        decoded.text = bytes;
        return decoded;
    }
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    const auto b1 = static_cast<unsigned char>(bytes[1]);
    bool littleEndian = false;
    if (b0 == 0xFF && b1 == 0xFE) {
        littleEndian = true;
        decoded.encoding = Encoding::Utf16LittleEndian;
    } else if (b0 == 0xFE && b1 == 0xFF) {
        decoded.encoding = Encoding::Utf16BigEndian;
    } else {
        decoded.text = bytes;
        return decoded;
    }
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<std::uint16_t>(littleEndian ? first | second << 8 : second | first << 8);
    };
    std::size_t i = 2;
    while (i + 1 < bytes.size()) {
        const std::uint16_t unit = unitAt(i);
        i += 2;
        // A high surrogate followed by a low one is combined: D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < bytes.size()) {
            const std::uint16_t next = unitAt(i);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                i += 2;
                appendUtf8(decoded.text,
                           0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(next) - 0xDC00));
                continue;
            }
        }
        // An unpaired surrogate becomes U+FFFD; a unit that failed to pair is read again on its
        // own.
        appendUtf8(decoded.text, (unit >= 0xD800 && unit <= 0xDFFF) ? kReplacement : unit);
    }
    if (i < bytes.size()) appendUtf8(decoded.text, kReplacement);  // a lone last byte
    return decoded;
}

std::string encodeFile(std::string_view text, Encoding encoding) {
    // Bytes files are written back unchanged, so they round-trip exactly.
    if (encoding == Encoding::Bytes) return std::string(text);
    const bool littleEndian = encoding == Encoding::Utf16LittleEndian;
    std::string out;
    // Each input byte yields at most two output bytes, four-byte sequences included.
    out.reserve(2 + text.size() * 2);
    appendUnit(out, 0xFEFF, littleEndian);
    std::size_t at = 0;
    while (at < text.size()) {
        const char32_t c = nextCodePoint(text, at);
        if (c >= 0x10000) {
            // Code points above U+FFFF become a surrogate pair, the reverse of decodeFile.
            appendUnit(out, static_cast<std::uint16_t>(0xD800 + ((c - 0x10000) >> 10)),
                       littleEndian);
            appendUnit(out, static_cast<std::uint16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)),
                       littleEndian);
        } else {
            appendUnit(out, static_cast<std::uint16_t>(c), littleEndian);
        }
    }
    return out;
}

}  // namespace orvo::ini
