/*
 * Builds the widget's right-click menu as a tree of MenuEntry values and finds entries in it by
 * name. menuItem and subMenu make the nodes, and mainMenuEntries lays out the whole menu under the
 * root "mnuMainMenu". MenuModel::entry looks up a name and raises error 9 when no entry carries
 * it.
 */
#include "menu/MenuModel.h"

#include "common/RuntimeError.h"

namespace orvo {

namespace {

// Searches depth-first, checking each child and then its whole subtree before the next sibling, so
// with a repeated name the first one in menu order wins. The parent itself is never compared.
MenuEntry* find(MenuEntry& parent, const std::string& name) {
    for (MenuEntry& child : parent.children) {
        if (child.name == name) return &child;
        if (MenuEntry* found = find(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// A plain item: it has no children and is not checkable unless asked.
MenuEntry menuItem(const char* name, const char* caption, bool checkable) {
    MenuEntry entry;
    entry.name = name;
    entry.caption = caption;
    entry.checkable = checkable;
    return entry;
}

MenuEntry subMenu(const char* name, const char* caption, std::vector<MenuEntry> children) {
    // Submenus are never checkable.
    MenuEntry entry = menuItem(name, caption);
    entry.children = std::move(children);
    return entry;
}

namespace {

MenuEntry item(const char* name, const char* caption, bool checkable = false) {
    return menuItem(name, caption, checkable);
}

MenuEntry mainMenuEntries() {
    // Only mnuSwitchOff, mnuTurnFunctionsOn and mnuLockWidget are checkable; the menu commands set
    // those check marks by these exact names.
    MenuEntry root = item("mnuMainMenu", "mainmenu");
    root.children = {
        item("mnuAbout", "About Orvo Cairo widget"),
        item("mnuBlank5", "-"),
        item("mnuProgramPreferences", "Widget Preferences"),
        item("mnublank1", "-"),
        item("mnuCoffee", "Donate a coffee with KoFi"),
        item("blank7", ""),
        item("mnuHelpSplash", "Orvo One-Page Help"),
        subMenu("mnuOnline", "Online Help and other options",
                {item("mnuWidgets", "See the other widgets"),
                 item("mnuLatest", "Download Latest Version from Github"),
                 item("mnuSupport", "Contact Support"),
                 item("mnuFacebook", "Chat about the widget on Facebook"),
                 item("mnuHelpHTM", "Open Help CHM")}),
        item("blank2", ""),
        item("mnuAppFolder", "Reveal Widget in Windows Explorer"),
        item("blank4", ""),
        item("menuRestart", "Reload Widget (F5)"),
        item("mnuEditWidget", "Edit Widget using..."),
        item("mnuSwitchOff", "Switch off my functions", true),
        item("mnuTurnFunctionsOn", "Turn all functions ON", true),
        item("mnuseparator1", "-"),
        item("mnuLockWidget", "Lock Widget", true),
        item("mnuHideWidget", "Hide Widget"),
        item("mnuQuit", "Close Widget"),
    };
    return root;
}

}  // namespace

MainMenuModel::MainMenuModel() : MenuModel(mainMenuEntries()) {}

MenuEntry& MenuModel::entry(const std::string& name) {
    // The root is tested here because find only compares children.
    MenuEntry* found = name == root_.name ? &root_ : find(root_, name);
    if (!found) raiseError(kErrSubscriptOutOfRange);
    return *found;
}

const MenuEntry& MenuModel::entry(const std::string& name) const {
    // Reuses the non-const lookup, which reads the tree but changes nothing.
    return const_cast<MenuModel*>(this)->entry(name);
}

}  // namespace orvo
