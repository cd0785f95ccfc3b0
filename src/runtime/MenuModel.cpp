/*
 * Builds the widget's main menu as a tree of MenuEntry values and looks entries up by name.
 * menuItem and subMenu make leaf and parent entries. mainMenuEntries lists the main menu under a
 * root entry, and MainMenuModel hands that tree to MenuModel. entry() searches the whole tree, so
 * a name is found at any depth.
 */
#include "runtime/MenuModel.h"

#include "common/RuntimeError.h"

namespace orvo {

namespace {

// Depth first: each child is compared before its own children are searched, so with a duplicate
// name the first one met in that order wins. The parent itself is never compared.
MenuEntry* find(MenuEntry& parent, const std::string& name) {
    for (MenuEntry& child : parent.children) {
        if (child.name == name) return &child;
        if (MenuEntry* found = find(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

MenuEntry menuItem(const char* name, const char* caption, bool checkable) {
    MenuEntry entry;
    entry.name = name;
    entry.caption = caption;
    entry.checkable = checkable;
    return entry;
}

MenuEntry subMenu(const char* name, const char* caption, std::vector<MenuEntry> children) {
    MenuEntry entry = menuItem(name, caption);
    entry.children = std::move(children);
    return entry;
}

namespace {

MenuEntry mainMenuEntries() {
    // The three items passed true are checkable; the rest leave checkable at menuItem's default.
    MenuEntry root = menuItem("mnuMainMenu", "mainmenu");
    root.children = {
        menuItem("mnuAbout", "About Orvo Cairo widget"),
        menuItem("mnuBlank5", "-"),
        menuItem("mnuProgramPreferences", "Widget Preferences"),
        menuItem("mnublank1", "-"),
        menuItem("mnuCoffee", "Donate a coffee with KoFi"),
        menuItem("blank7", ""),
        menuItem("mnuHelpSplash", "Orvo One-Page Help"),
        subMenu("mnuOnline", "Online Help and other options",
                {menuItem("mnuWidgets", "See the other widgets"),
                 menuItem("mnuLatest", "Download Latest Version from Github"),
                 menuItem("mnuSupport", "Contact Support"),
                 menuItem("mnuFacebook", "Chat about the widget on Facebook"),
                 menuItem("mnuHelpHTM", "Open Help CHM")}),
        menuItem("blank2", ""),
        menuItem("mnuAppFolder", "Reveal Widget in Windows Explorer"),
        menuItem("blank4", ""),
        menuItem("menuRestart", "Reload Widget (F5)"),
        menuItem("mnuEditWidget", "Edit Widget using..."),
        menuItem("mnuSwitchOff", "Switch off my functions", true),
        menuItem("mnuTurnFunctionsOn", "Turn all functions ON", true),
        menuItem("mnuseparator1", "-"),
        menuItem("mnuLockWidget", "Lock Widget", true),
        menuItem("mnuHideWidget", "Hide Widget"),
        menuItem("mnuQuit", "Close Widget"),
    };
    return root;
}

}  // namespace

MainMenuModel::MainMenuModel() : MenuModel(mainMenuEntries()) {}

MenuEntry& MenuModel::entry(const std::string& name) {
    // The root is matched by name here because find compares only children. An unknown name raises
    // a subscript error.
    MenuEntry* found = name == root_.name ? &root_ : find(root_, name);
    if (!found) raiseError(kErrSubscriptOutOfRange);
    return *found;
}

const MenuEntry& MenuModel::entry(const std::string& name) const {
    // The const overload reuses the non-const lookup, which only reads, so casting away const
    // changes nothing in the model.
    return const_cast<MenuModel*>(this)->entry(name);
}

}  // namespace orvo
