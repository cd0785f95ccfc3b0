#include "menu/Forms.h"

namespace orvo {

// The preferences, help and menu forms are not built yet: nothing to unload.
void unloadPrefsForm() {}
void unloadHelpForm() {}
void unloadMenuForm() {}

}  // namespace orvo
