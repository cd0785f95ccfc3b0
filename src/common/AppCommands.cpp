/*
 * Holds the one set of program-wide commands and forwards the app:: calls to it; a command not yet
 * installed returns its type's default.
 */
#include "common/AppCommands.h"

#include <utility>

namespace orvo {

namespace {

AppCommands& installed() {
    // A function-local static, so it exists before any caller asks for it.
    static AppCommands commands;
    return commands;
}

template <typename Command>
auto run(const Command& command) {
    using Result = decltype(command());
    // Calling an empty std::function would throw bad_function_call; instead this gives Result(),
    // so prefsIsVisible answers false before installation.
    if (!command) return Result();
    return command();
}

}  // namespace

void installAppCommands(AppCommands commands) {
    // Replaces all six commands at once; a member left empty goes back to doing nothing.
    installed() = std::move(commands);
}

namespace app {
void reloadWidget() { run(installed().reloadWidget); }
void unloadWidget() { run(installed().unloadWidget); }
void adjustMainControls() { run(installed().adjustMainControls); }
void setWindowZordering() { run(installed().setWindowZordering); }
void popUpMainMenu() { run(installed().popUpMainMenu); }
bool prefsIsVisible() { return run(installed().prefsIsVisible); }
}  // namespace app

}  // namespace orvo
