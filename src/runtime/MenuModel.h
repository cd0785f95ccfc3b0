#pragma once

#include <string>
#include <utility>
#include <vector>

namespace orvo {

// One entry of a menu: "-" is a separator, an empty caption a blank line.
struct MenuEntry {
    std::string name;
    std::string caption;
    bool checked = false;
    bool visible = true;
    std::vector<MenuEntry> children;
    bool checkable = false;  // shows a check mark when checked

    bool isSeparator() const { return caption == "-"; }
    bool isBlank() const { return caption.empty(); }
};

// A menu: its entries in display order, their captions, check marks and visibility.
class MenuModel {
  public:
    explicit MenuModel(MenuEntry root) : root_(std::move(root)) {}

    const MenuEntry& root() const { return root_; }
    // The entry with this name; raises error 9 when there is none.
    MenuEntry& entry(const std::string& name);
    const MenuEntry& entry(const std::string& name) const;

  private:
    MenuEntry root_;
};

// An entry of a menu under construction.
MenuEntry menuItem(const char* name, const char* caption, bool checkable = false);
MenuEntry subMenu(const char* name, const char* caption, std::vector<MenuEntry> children);

// The widget's right-click menu.
class MainMenuModel : public MenuModel {
  public:
    MainMenuModel();
};

}  // namespace orvo
