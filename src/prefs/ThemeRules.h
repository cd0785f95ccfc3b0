#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvo {

// A colour as red, green and blue, 0 to 255 each.
struct Shade {
    int red;
    int green;
    int blue;
};

// The two shades of the preferences window. The dark one is a step off the classic
// grey (blue 199, not 200), which is the button face the automatic mode looks for.
inline constexpr Shade kDarkShade{212, 208, 199};
inline constexpr Shade kLightShade{240, 240, 240};
inline constexpr std::uint32_t kClassicButtonFace = 0xC8D0D4;

// A colour number in the layout 0x00BBGGRR.
constexpr std::uint32_t colourNumber(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red & 0xFF) | static_cast<std::uint32_t>(green & 0xFF) << 8 |
           static_cast<std::uint32_t>(blue & 0xFF) << 16;
}

// A red of 212 marks the dark shade, whatever green and blue are.
constexpr bool isDarkShade(int red) {
    return red == 212;
}

// The file of a tab's picture: the folder, then "\" stem "-icon-" shade "-" size
// ".jpg"; the pressed picture always has the size 600 and ends in "-600-clicked.jpg".
std::string tabPictureFile(const std::string& folder, std::string_view stem, bool dark,
                           int resolution);
std::string clickedTabPictureFile(const std::string& folder, std::string_view stem, bool dark);

// The size numbers the tab pictures come in.
inline constexpr int kTabPictureSizes[] = {600, 730, 834, 940, 1010};

// Captions of the theme entries of the preferences window's menu.
inline constexpr const char* kLightCaptionAtLoad = "Light Theme Enable";
inline constexpr const char* kDarkCaptionAtLoad = "High Contrast Theme Enable";
inline constexpr const char* kAutoCaptionAtLoad = "Auto Theme Selection";
inline constexpr const char* kDarkEnabled = "Dark Theme Enabled";
inline constexpr const char* kDarkEnable = "Dark Theme Enable";
inline constexpr const char* kLightEnabled = "Light Theme Enabled";
inline constexpr const char* kLightEnable = "Light Theme Enable";
inline constexpr const char* kAutoEnabled = "Auto Theme Enabled - Click to Disable";
inline constexpr const char* kAutoDisabled = "Auto Theme Disabled - Click to Enable";

}  // namespace orvo
