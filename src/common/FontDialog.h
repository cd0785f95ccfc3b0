#pragma once

#include <array>
#include <cstdint>

namespace orvo {

// A font as the font dialog takes and gives it (the Windows LOGFONT layout): the
// height in pixels, negative for the character height, the weight (0 any, 400
// normal, 700 bold), the style bytes and a face name of at most 31 ANSI characters
// ended by a zero byte.
struct LogFont {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::array<std::uint8_t, 32> faceName{};
};

inline constexpr std::uint32_t kCfScreenFonts = 0x1;
inline constexpr std::uint32_t kCfEffects = 0x100;
inline constexpr std::uint32_t kCfInitToLogFontStruct = 0x40;

// The dialog's request and answer (the Windows CHOOSEFONT layout, as far as used).
struct ChooseFontRecord {
    std::uint32_t structSize = 60;
    LogFont* logFont = nullptr;  // in: the initial font; out: the chosen one
    std::int32_t pointSize = 0;  // out: the chosen size in tenths of a point
    std::uint32_t flags = 0;
    std::uint32_t colour = 0;  // 0x00BBGGRR
};

// The font dialog. Tests replace it so that no dialog ever waits for a user.
class FontDialogService {
  public:
    virtual ~FontDialogService() = default;
    // True when the user chose a font (the record then holds it), false on Cancel.
    virtual bool chooseFont(ChooseFontRecord& record) = 0;
};

// The service in use; until one is installed, every dialog counts as cancelled.
FontDialogService& fontDialogService();
void setFontDialogService(FontDialogService* service);

}  // namespace orvo
