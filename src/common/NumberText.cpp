/*
 * Converts between numbers and their text in the classic style. val and isNumericText read a
 * leading number with parseLeadingNumber. The text functions print single or double precision with
 * 7 or 15 significant digits. The conversion and checked arithmetic helpers raise kErrOverflow or
 * kErrTypeMismatch through raiseError instead of wrapping.
 */
#include "common/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "common/RuntimeError.h"

namespace orvo {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Reads a number from the start of `text`; `consumed` receives the characters used
// (0 when there is no number). Blanks inside the number are skipped, as the classic
// parse does ("1 2" reads 12).
double parseLeadingNumber(std::string_view text, std::size_t& consumed) {
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i])) ++i;
    };
    skipBlanks();
    consumed = 0;

    // A '&' followed by H or O, in either case, starts a hex or octal literal: "&HFF" reads 255
    // and "&O17" reads 15.
    if (i + 1 < text.size() && text[i] == '&') {
        const char radix = lower(text[i + 1]);
        if (radix == 'h' || radix == 'o') {
            const int base = radix == 'h' ? 16 : 8;
            std::size_t j = i + 2;
            std::int64_t value = 0;
            bool any = false;
            for (; j < text.size(); ++j) {
                const char c = lower(text[j]);
                int digit = -1;
                if (isDigit(c))
                    digit = c - '0';
                else if (base == 16 && c >= 'a' && c <= 'f')
                    digit = c - 'a' + 10;
                // The literal ends at the first character that is not a digit of its base, such as
                // an 8 in an octal one.
                if (digit < 0 || digit >= base) break;
                value = value * base + digit;
                if (value > 0xFFFFFFFFLL) break;
                any = true;
            }
            // A prefix with no digits after it, as in "&H", reads 0 and consumes nothing.
            if (!any) return 0;
            consumed = j;
            // Hex and octal literals are 16 or 32-bit signed values.
            if (value <= 0xFFFF) return static_cast<double>(static_cast<std::int16_t>(value));
            return static_cast<double>(static_cast<std::int32_t>(value));
        }
    }

    std::string digits;
    // A sign may be followed by blanks, so "- 5" reads -5.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        digits += text[i++];
        skipBlanks();
    }
    bool mantissa = false;
    bool point = false;
    std::size_t end = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isBlank(c)) continue;
        if (isDigit(c)) {
            digits += c;
            mantissa = true;
            // consumed ends after the last digit, so a trailing point or trailing blanks are not
            // counted.
            end = i + 1;
        } else if (c == '.' && !point) {
            digits += c;
            point = true;
        } else {
            break;
        }
    }
    // A sign or point without digits, such as "-" or ".", is no number: it reads 0 with nothing
    // consumed.
    if (!mantissa) return 0;
    // An exponent (E or D) counts only when digits follow it.
    if (i < text.size() && (lower(text[i]) == 'e' || lower(text[i]) == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
        bool expDigits = false;
        while (j < text.size() && isDigit(text[j])) {
            exponent += text[j++];
            expDigits = true;
        }
        // Without digits the E is left unread, so "2E" reads 2 and consumes 1, while "1.5D3" reads
        // 1500.
        if (expDigits) {
            digits += exponent;
            end = j;
        }
    }
    consumed = end;
    // strtod receives the collected text without blanks and with D already turned into e.
    return std::strtod(digits.c_str(), nullptr);
}

double roundHalfEven(double value) {
    // nearbyint in the default rounding mode rounds halves to even: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

// Significant digits of the text of a single and of a double precision number.
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

}  // namespace

double val(std::string_view text) {
    std::size_t consumed = 0;
    const double result = parseLeadingNumber(text, consumed);
    // An overflowing text such as "1E999" reads as infinity and is returned as 0.
    return std::isfinite(result) ? result : 0.0;
}

bool isNumericText(std::string_view text) {
    std::size_t consumed = 0;
    parseLeadingNumber(text, consumed);
    // The text counts only when a number was read and nothing but blanks follows it: " 12 " is
    // numeric and "12a" is not.
    if (consumed == 0) return false;
    for (std::size_t i = consumed; i < text.size(); ++i) {
        if (!isBlank(text[i])) return false;
    }
    return true;
}

namespace {

std::string numberText(double value, int digits) {
    // Zero, infinities and NaN all print as "0".
    if (value == 0 || !std::isfinite(value)) return "0";
    char buffer[64];
    // The significant digits in scientific form tell the decimal exponent after rounding.
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    // Printing in scientific form first gives the exponent after rounding: 99999995 with 7 digits
    // prints as 1.000000e+08, so the exponent is 8.
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    std::string text;
    // An exponent of at least the digit count, or below -4, prints in E form: 123456789 gives
    // "1.234568E+08" and 0.00001 gives "1E-05".
    if (exponent >= digits || exponent < -4) {
        std::string mantissa(buffer, std::strchr(buffer, 'e'));
        if (mantissa.find('.') != std::string::npos) {
            while (mantissa.back() == '0') mantissa.pop_back();
            if (mantissa.back() == '.') mantissa.pop_back();
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text = mantissa + exp;
    } else {
        // Prints enough decimals for the significant digits: 0.5 has exponent -1 and gets 7
        // decimals, "0.5000000", which is trimmed to "0.5" and then to ".5".
        const int decimals = std::max(0, digits - 1 - exponent);
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        text = buffer;
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0') text.pop_back();
            if (text.back() == '.') text.pop_back();
        }
        // No leading zero before the decimal point: 0.5 is ".5", -0.5 is "-.5".
        if (text.rfind("0.", 0) == 0)
            text.erase(0, 1);
        else if (text.rfind("-0.", 0) == 0)
            text.erase(1, 1);
        if (text == "-0") text = "0";
    }
    return text;
}

std::string withSignSpace(std::string text) {
    // A non-negative number gets a leading space where a minus sign would stand: 5 gives " 5" and
    // -5 stays "-5".
    return text.front() == '-' ? text : " " + text;
}

}  // namespace

std::string numberToTrimmedText(double value) {
    return numberText(value, kSingleDigits);
}

std::string numberToText(double value) {
    return withSignSpace(numberToTrimmedText(value));
}

std::string doubleToTrimmedText(double value) {
    return numberText(value, kDoubleDigits);
}

std::string doubleToText(double value) {
    return withSignSpace(doubleToTrimmedText(value));
}

std::int16_t toInt16(double value) {
    // NaN fails both comparisons and so also raises kErrOverflow; 32767.5 rounds to the even 32768
    // and overflows.
    const double rounded = roundHalfEven(value);
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
          rounded <= std::numeric_limits<std::int16_t>::max())) {
        raiseError(kErrOverflow);
    }
    return static_cast<std::int16_t>(rounded);
}

std::int32_t toInt32(double value) {
    const double rounded = roundHalfEven(value);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        raiseError(kErrOverflow);
    }
    return static_cast<std::int32_t>(rounded);
}

std::int32_t checkedAdd32(std::int32_t a, std::int32_t b) {
    std::int32_t result;
    // The builtin computes the exact sum and reports whether it fits, so 2147483647 + 1 raises
    // kErrOverflow instead of wrapping.
    if (__builtin_add_overflow(a, b, &result)) raiseError(kErrOverflow);
    return result;
}

std::int32_t checkedSub32(std::int32_t a, std::int32_t b) {
    std::int32_t result;
    if (__builtin_sub_overflow(a, b, &result)) raiseError(kErrOverflow);
    return result;
}

std::int32_t checkedMul32(std::int32_t a, std::int32_t b) {
    std::int32_t result;
    if (__builtin_mul_overflow(a, b, &result)) raiseError(kErrOverflow);
    return result;
}

std::int16_t checkedAdd16(std::int16_t a, std::int16_t b) {
    std::int16_t result;
    // The sum is checked against the 16-bit range, so 32767 + 1 raises kErrOverflow even though
    // the operands are promoted to int.
    if (__builtin_add_overflow(a, b, &result)) raiseError(kErrOverflow);
    return result;
}

bool textToBool(std::string_view text) {
    std::string trimmed;
    for (char c : text) trimmed += lower(c);
    const auto first = trimmed.find_first_not_of(" \t");
    const auto last = trimmed.find_last_not_of(" \t");
    // Case and surrounding spaces or tabs are ignored, so " TRUE " is true.
    trimmed = first == std::string::npos ? "" : trimmed.substr(first, last - first + 1);
    if (trimmed == "true") return true;
    if (trimmed == "false") return false;
    // A number is true unless it is zero, so "2" is true and "0" false; any other text raises
    // kErrTypeMismatch.
    if (isNumericText(trimmed)) return val(trimmed) != 0;
    raiseError(kErrTypeMismatch);
}

int toPixelCoordinate(double value) {
    constexpr double kLimit = 16'000'000;
    // NaN becomes 0. Other values, infinities included, are clamped to ±16,000,000 before the
    // cast, a range that fits in int.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace orvo
