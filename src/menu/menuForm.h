#pragma once

#include <string>

#include "runtime/MenuModel.h"

namespace orvo {

// The form that carries the right-click menu.
class menuForm {
  public:
    MainMenuModel menu;

    // Shows the menu at the cursor and runs the chosen command; returns when the
    // menu has closed.
    void PopupMenu();
};

// The menu form, created on first use.
menuForm& menuFormInstance();
bool menuFormLoaded();
void unloadMenuForm();

// Runs the command of a menu entry by its name.
void runMenuCommand(const std::string& name);

// Pops up the widget's right-click menu at the cursor; returns when it closes.
void popUpMainMenu();

}  // namespace orvo
