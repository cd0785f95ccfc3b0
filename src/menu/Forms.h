#pragma once

namespace orvo {

// Unloads the preferences window; it is created again on its next use.
void unloadPrefsForm();

}  // namespace orvo
