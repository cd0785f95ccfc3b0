#pragma once

namespace orvo {

// One monitor: its work area in pixels and its resolution.
struct Display {
    int WorkLeft = 0;
    int WorkTop = 0;
    int WorkWidth = 0;
    int WorkHeight = 0;
    int Width = 0;  // whole screen
    int Height = 0;
    double DpiX = 96;
    double DpiY = 96;
};

// The monitors; display 1 is the primary one. Raises error 9 for an index that
// names no monitor.
class Displays {
  public:
    int Count() const;
    Display Item(int index) const;
};

}  // namespace orvo
