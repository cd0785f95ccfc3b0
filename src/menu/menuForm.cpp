/*
 * Keeps at most one menuForm alive in a function-local owning pointer, built on first use and
 * handed to deleteWhenIdle on unload. Popping up the menu returns the chosen entry's name, and
 * runMenuCommand maps that name through a fixed table to its click handler.
 */
#include "menu/menuForm.h"

#include <functional>
#include <map>
#include <memory>

#include "menu/MenuCommands.h"
#include "runtime/DeferredDelete.h"
#include "runtime/PopupMenu.h"

namespace orvo {

namespace {

std::unique_ptr<menuForm>& loadedMenuForm() {
    static std::unique_ptr<menuForm> form;
    return form;
}

}  // namespace

void menuForm::PopupMenu() {
    const std::string name = popUpMenu(menu.root());
    // An empty name runs nothing.
    if (name.empty()) return;
    // This form may be unloaded by the command (reload, close); nothing of it is
    // used from here on.
    runMenuCommand(name);
}

menuForm& menuFormInstance() {
    if (!loadedMenuForm()) loadedMenuForm() = std::make_unique<menuForm>();
    return *loadedMenuForm();
}

bool menuFormLoaded() {
    return loadedMenuForm() != nullptr;
}

void unloadMenuForm() {
    // Moving the pointer out empties the slot at once, so menuFormLoaded answers false from here
    // on and the next menuFormInstance builds a fresh form.
    deleteWhenIdle(std::move(loadedMenuForm()));
}

void runMenuCommand(const std::string& name) {
    static const std::map<std::string, void (*)()> commands = {
        {"mnuAbout", mnuAbout_Click},
        {"mnuProgramPreferences", mnuProgramPreferences_Click},
        {"mnuCoffee", mnuCoffee_Click},
        {"mnuHelpSplash", mnuHelpSplash_Click},
        {"mnuWidgets", mnuWidgets_Click},
        {"mnuLatest", mnuLatest_Click},
        {"mnuSupport", mnuSupport_Click},
        {"mnuFacebook", mnuFacebook_Click},
        {"mnuHelpHTM", mnuHelpHTM_Click},
        {"mnuAppFolder", mnuAppFolder_Click},
        {"menuRestart", menuRestart_Click},
        {"mnuEditWidget", mnuEditWidget_Click},
        {"mnuSwitchOff", mnuSwitchOff_Click},
        {"mnuTurnFunctionsOn", mnuTurnFunctionsOn_Click},
        {"mnuLockWidget", mnuLockWidget_Click},
        {"mnuHideWidget", mnuHideWidget_Click},
        {"mnuQuit", mnuQuit_Click},
    };
    // A name missing from the table is ignored.
    if (const auto it = commands.find(name); it != commands.end()) it->second();
}

void popUpMainMenu() {
    menuFormInstance().PopupMenu();
}

}  // namespace orvo
