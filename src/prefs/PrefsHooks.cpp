#include "prefs/PrefsHooks.h"

namespace orvo {

// The preferences window is not built yet: it is never showing, and asking for it
// does nothing.
bool prefsIsVisible() { return false; }

void makeProgramPreferencesAvailable() {}

}  // namespace orvo
