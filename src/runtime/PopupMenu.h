#pragma once

#include <string>

#include "runtime/MenuModel.h"

namespace orvo {

// Shows a menu; tests replace it so that no menu ever waits for a user.
class PopupMenuService {
  public:
    virtual ~PopupMenuService() = default;
    // Shows the entries under `root` at the mouse pointer and returns the name of the
    // chosen entry, or "" when the menu was dismissed.
    virtual std::string popUp(const MenuEntry& root) = 0;
};

PopupMenuService& popupMenuService();
// Installs a service (not owned); nullptr restores the real menus.
void setPopupMenuService(PopupMenuService* service);

// Pops up a menu at the mouse pointer; returns the chosen entry's name or "".
std::string popUpMenu(const MenuEntry& root);

}  // namespace orvo
