#pragma once

#include <string>

namespace orvo {

// The arithmetic of the preferences window's layout and placement, in twips.

// Pixels for a length in twips at a number of twips per pixel, to the nearest pixel.
int twipsToPixels(double twips, double twipsPerPixel);

// The window's width from the right edge of the last tab button.
int prefsWindowWidth(int tabStripEdge);
// The scroll-bar cover of the About text, left of that edge.
int scrollbarCoverLeft(int tabStripEdge);
// The top of the button row under a page.
int buttonRowTop(int pageTop, int pageHeight);

// A window's outer size and the size of its inside.
struct WindowFrame {
    double width;
    double height;
    double innerWidth;
    double innerHeight;
};

// The window height that fits a page whose button row ends at `rowBottom`: the row,
// the title bar and bottom border of `frame`, and a margin of 200.
int tabWindowHeight(double rowBottom, const WindowFrame& frame);

struct PrefsPosition {
    double left;
    double top;
};

// A rectangle of the desktop in twips.
struct TwipsArea {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Where the window goes from its stored position; an empty text centres that
// coordinate on the screen (the monitor the window opens on).
PrefsPosition storedPrefsPosition(const std::string& formXPos, const std::string& formYPos,
                                  const TwipsArea& screen, double windowWidth, double windowHeight);

// The stored position adjusted when the window opens: a left of exactly 0 puts the
// window 200 left of the widget when it does not fit 200 right of it; negative
// coordinates become 0. The widget's left and width are in pixels.
PrefsPosition openingPrefsPosition(PrefsPosition stored, double windowWidth, double widgetLeft,
                                   double widgetWidth, double twipsPerPixel, double screenWidth);

// A window's place moved only as far as it takes to lie whole on a work area; a window
// wider or taller than the area starts at its left or top edge, so that the title bar
// stays in reach.
PrefsPosition keptOnWorkArea(PrefsPosition position, double windowWidth, double windowHeight,
                             const TwipsArea& workArea);

// The size number of the tab pictures for a window of this outer width (twips) while
// corner resizing is on: 600 below 10500, then 730, 834, 940 and from 15000 on 1010.
int tabIconResolutionFor(double windowWidth);

// The outer width that keeps an aspect ratio (height to width) for an outer height.
double widthForHeight(double windowHeight, double aspect);

}  // namespace orvo
