#pragma once

namespace orvo {

class planetPrefs;

// The preferences window, created and loaded on first use.
planetPrefs& prefsForm();
bool prefsFormLoaded();
// Loads the window without showing it, when it is not loaded yet.
void loadPrefsForm();
// Unloads the window; it is created and loaded again on its next use.
void unloadPrefsForm();

// Whether the preferences window is showing (never loads it).
bool prefsIsVisible();
// Opens the preferences window at its stored place, or leaves an open one alone.
void makeProgramPreferencesAvailable();

// Moves the window to the position stored in the settings, or centres it.
void readPrefsPosition();
// Stores the window's position while it is on screen in the normal state.
void writePrefsPosition();

}  // namespace orvo
