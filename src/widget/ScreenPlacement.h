#pragma once

#include <vector>

#include "widget/Placement.h"

namespace orvo {

// Twips per pixel of the primary screen.
float fTwipsPerPixelX();
float fTwipsPerPixelY();

// Records the primary screen's size in pixels and twips.
void determineScreenDimensions();
// Puts the planet window at its stored position and shows it.
void makeVisibleFormElements();
// Orientation rules and keeping the planet window on the screen.
void mainScreen();

// The primary screen's size in pixels, as the rotation timer reads it.
void readScreenPixels(int& width, int& height);

// The monitors of the desktop as the window system lists them, the primary one first.
std::vector<MonitorRect> monitorRects();
// The work area of each monitor (less the panels), in the order of monitorRects().
std::vector<MonitorRect> workAreaRects();
// The monitor that holds the planet window's top-left corner, or the nearest one.
MonitorRect widgetMonitor();
// Whether the monitors differ from those the widget was last placed on.
bool monitorLayoutChanged();
// The widget placed again for new monitors: from the place the user gave it, by the
// orientation rules and onto a monitor; a widget whose place lies on no monitor now
// comes fully onto the nearest one. The user's place stays as it is stored.
void placeOnNewMonitors();

}  // namespace orvo
