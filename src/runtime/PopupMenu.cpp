/*
 * Builds a Qt popup menu from a MenuEntry tree and returns the name of the entry the user picked.
 * addEntries walks the visible children recursively, turning separators, submenus and actions into
 * their Qt counterparts. QtPopupMenu shows the menu at the cursor. popUpMenu always goes through
 * the service slot, so any service installed with setPopupMenuService answers every call.
 */
#include "runtime/PopupMenu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include "common/ServiceSlot.h"

namespace orvo {

namespace {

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

class QtPopupMenu : public PopupMenuService {
  public:
    std::string popUp(const MenuEntry& root) override {
        QMenu popup;
        addEntries(popup, root);
        // exec blocks until an entry is chosen or the menu is dismissed. The name is read before
        // return, while the stack-owned menu and its actions still exist.
        const QAction* chosen = popup.exec(QCursor::pos());
        return chosen ? chosen->objectName().toStdString() : std::string{};
    }
};

QtPopupMenu qtService;
ServiceSlot<PopupMenuService> slot{qtService};

}  // namespace

PopupMenuService& popupMenuService() {
    return slot.get();
}

void setPopupMenuService(PopupMenuService* service) {
    slot.install(service);
}

std::string popUpMenu(const MenuEntry& root) {
    return popupMenuService().popUp(root);
}

}  // namespace orvo
