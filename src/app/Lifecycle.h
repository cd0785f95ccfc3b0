#pragma once

namespace orvo {

// Saves the widget position, tears everything down and ends the process.
void Form_Unload();
// Tears down every form and window; ends the process when asked.
void unloadAllForms(bool endTheProcess);
// Tears down and runs the start-up again in the same process.
void reloadWidget();

}  // namespace orvo
