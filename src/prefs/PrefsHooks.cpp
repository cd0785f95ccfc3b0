#include "prefs/PrefsHooks.h"

namespace orvo {

// The preferences window is not built yet: it is never showing, asking for it does
// nothing and there is nothing to unload.
bool prefsIsVisible() {
    return false;
}

void makeProgramPreferencesAvailable() {}

void unloadPrefsForm() {}

}  // namespace orvo
