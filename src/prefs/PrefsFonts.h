#pragma once

#include <cstdint>
#include <string>

namespace orvo {

class planetPrefs;

// What the font dialog is opened with and what it gives back.
struct FontSelection {
    std::string face;
    std::int32_t weight = 0;
    std::int16_t size = 0;  // points
    bool underline = false;
    bool italic = false;
    std::uint32_t colour = 0;  // 0x00BBGGRR
};

// Asks for a font; when one is chosen and `applyToForm` is set, the window's controls
// take it. The face, size, weight, colour, italic and underline are changed to the
// choice; `ok` tells whether there was one.
void changeFont(planetPrefs& form, bool applyToForm, std::string& face, std::int16_t& size,
                std::int32_t& weight, bool& style, std::uint32_t& colour, bool& italic,
                bool& underline, bool& ok);
void displayFontSelector(std::string& face, std::int16_t& size, std::int32_t& weight,
                         std::uint32_t& colour, bool& italic, bool& underline, bool& ok);
// Runs the font dialog, opened on "Centurion Light SF" (or the nearest installed
// face); true when the user pressed OK.
bool fDialogFont(FontSelection& font);

// Gives every text-bearing control of the window the face (unless empty), the size
// (unless 0) and the italic style, and every one but the command buttons the colour.
void changeFormFont(planetPrefs& form, const std::string& face, std::int16_t size, bool ignored1,
                    bool ignored2, bool italic, std::uint32_t colour);

}  // namespace orvo
