#pragma once

namespace orvo {

// Unloading the program's forms; each one is created again on its next use.
void unloadPrefsForm();
void unloadHelpForm();
void unloadMenuForm();

}  // namespace orvo
