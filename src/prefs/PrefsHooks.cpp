#include "prefs/PrefsHooks.h"

namespace orvo {

bool prefsIsVisible() {
    // The preferences window is not built yet.
    return false;
}

}  // namespace orvo
