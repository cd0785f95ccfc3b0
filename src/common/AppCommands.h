#pragma once

#include <functional>

namespace orvo {

// What the widget, the menu and the preferences ask of the program as a whole. The
// program installs the commands at start-up; a command not installed does nothing.
struct AppCommands {
    std::function<void()> reloadWidget;        // tear down and start again
    std::function<void()> unloadWidget;        // store the place and end the program
    std::function<void()> adjustMainControls;  // apply the settings to the widget
    std::function<void()> setWindowZordering;  // stack the widget at its level
    std::function<void()> popUpMainMenu;       // the right-click menu at the pointer
    std::function<bool()> prefsIsVisible;      // whether the preferences window shows
};

void installAppCommands(AppCommands commands);

namespace app {
void reloadWidget();
void unloadWidget();
void adjustMainControls();
void setWindowZordering();
void popUpMainMenu();
bool prefsIsVisible();
}  // namespace app

}  // namespace orvo
