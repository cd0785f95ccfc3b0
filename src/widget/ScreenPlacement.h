#pragma once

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

}  // namespace orvo
