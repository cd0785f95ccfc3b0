#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class cfMain;
class cwPlanet;
class cwAbout;

// The program's state outside the settings record. initialiseGlobalVars resets it.
inline cfMain* gblWidgetHost = nullptr;      // created on first use, lives for the process
inline cwPlanet* gblPlanetWidget = nullptr;  // owned by the planet window's widgets
inline cwAbout* gblAboutWidget = nullptr;    // owned by the about window's widgets
inline std::int32_t gblStoredButtonFaceColour = 0;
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

// The planet widget, or error 91 when there is none (between tear-down and start-up).
cwPlanet& planetWidget();

}  // namespace orvo
