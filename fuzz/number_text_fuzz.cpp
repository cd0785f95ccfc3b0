// Number text on any text: the conversions stay defined and keep their promises.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/NumberText.h"
#include "common/RuntimeError.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvo;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double number = val(text);
    (void)isNumericText(text);
    try {
        (void)textToBool(text);
    } catch (const RuntimeError& error) {
        check(error.number() == kErrTypeMismatch);  // not a Boolean
    }
    (void)toPixelCoordinate(number);
    try {
        const std::int32_t whole = toInt32(number);
        check(std::fabs(whole - number) <= 0.5);
    } catch (const RuntimeError& error) {
        check(error.number() == kErrOverflow);
    }
    try {
        (void)toInt16(number);
    } catch (const RuntimeError& error) {
        check(error.number() == kErrOverflow);
    }
    if (std::isfinite(number)) {
        // Fifteen digits: the text of a number reads back as nearly the same number.
        const double again = val(doubleToText(number));
        check(std::fabs(again - number) <= std::fabs(number) * 1e-14 + 1e-300);
        (void)numberToText(number);
    }
    return 0;
}
