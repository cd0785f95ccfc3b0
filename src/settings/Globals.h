/*
 * Program-wide values as inline variables, so each file that includes this header shares one
 * instance; all start at zero, false or empty.
 */
#pragma once

#include <cstdint>
#include <string>

namespace orvo {

// The program's state outside the settings record. initialiseGlobalVars resets it.
inline std::int32_t gblStoredButtonFaceColour = 0;
// Screen size in twips and in pixels, each axis its own value.
inline std::int32_t gblScreenWidthTwips = 0;
inline std::int32_t gblScreenHeightTwips = 0;
inline std::int32_t gblScreenWidthPixels = 0;
inline std::int32_t gblScreenHeightPixels = 0;
inline std::int32_t gblOldScreenWidthPixels = 0;
inline std::int32_t gblOldScreenHeightPixels = 0;
inline std::int32_t gblScreenTwipsPerPixelX = 0;
inline std::int32_t gblScreenTwipsPerPixelY = 0;
inline bool gblShiftPressed = false;
inline std::int16_t gblMinutesToHide = 0;
inline std::int16_t gblRevealTickCount = 0;
inline std::string gblScreenOrientation;

}  // namespace orvo
