#pragma once

namespace orvo {

// Whether the preferences window is showing.
bool prefsIsVisible();
// Opens the preferences window.
void makeProgramPreferencesAvailable();
// Unloads the preferences window; it is created again on its next use.
void unloadPrefsForm();

}  // namespace orvo
