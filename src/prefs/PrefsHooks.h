#pragma once

namespace orvo {

// Whether the preferences window is showing.
bool prefsIsVisible();
// Opens the preferences window.
void makeProgramPreferencesAvailable();

}  // namespace orvo
