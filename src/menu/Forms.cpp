#include "menu/Forms.h"

namespace orvo {

// The preferences window is not built yet: nothing to unload.
void unloadPrefsForm() {}

}  // namespace orvo
