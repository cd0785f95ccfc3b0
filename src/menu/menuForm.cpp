#include "menu/menuForm.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <functional>
#include <map>
#include <memory>

#include "menu/MenuCommands.h"
#include "runtime/DeferredDelete.h"

namespace orvo {

namespace {

std::unique_ptr<menuForm>& loadedMenuForm() {
    static std::unique_ptr<menuForm> form;
    return form;
}

void addEntries(QMenu& menu, const MenuEntry& parent) {
    for (const MenuEntry& entry : parent.children) {
        if (!entry.visible) continue;
        if (entry.isSeparator()) {
            menu.addSeparator();
        } else if (!entry.children.empty()) {
            QMenu* submenu = menu.addMenu(QString::fromStdString(entry.caption));
            addEntries(*submenu, entry);
        } else {
            QAction* action = menu.addAction(QString::fromStdString(entry.caption));
            action->setObjectName(QString::fromStdString(entry.name));
            // Like the classic menus: a check mark when checked, nothing otherwise.
            action->setCheckable(entry.checkable && entry.checked);
            action->setChecked(entry.checked);
            // A blank line is only a gap in the menu.
            if (entry.isBlank()) action->setEnabled(false);
        }
    }
}

}  // namespace

void menuForm::PopupMenu() {
    QMenu popup;
    addEntries(popup, menu.root());
    const QAction* chosen = popup.exec(QCursor::pos());
    if (!chosen) return;
    const std::string name = chosen->objectName().toStdString();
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
    if (const auto it = commands.find(name); it != commands.end()) it->second();
}

void popUpMainMenu() {
    menuFormInstance().PopupMenu();
}

}  // namespace orvo
