#pragma once

namespace orvo {

// Pops up the widget's right-click menu at the cursor; returns when it closes.
void popUpMainMenu();

}  // namespace orvo
