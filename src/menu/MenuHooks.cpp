#include "menu/MenuHooks.h"

namespace orvo {

void popUpMainMenu() {
    // The right-click menu is not built yet.
}

}  // namespace orvo
