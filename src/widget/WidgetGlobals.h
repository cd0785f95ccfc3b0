#pragma once

namespace orvo {

class cfMain;
class cwPlanet;
class cwAbout;

// The widget objects of the running program. initialiseGlobalVars resets them.
inline cfMain* gblWidgetHost = nullptr;      // created on first use, lives for the process
inline cwPlanet* gblPlanetWidget = nullptr;  // owned by the planet window's widgets
inline cwAbout* gblAboutWidget = nullptr;    // owned by the about window's widgets

// The planet widget, or error 91 when there is none (between tear-down and start-up).
cwPlanet& planetWidget();

}  // namespace orvo
