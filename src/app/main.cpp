/*
 * Starts the program. It answers --help and --version on the console before any window system is
 * touched, then picks and checks the Qt platform plugin. After that it builds the QApplication and
 * installs the Qt-backed message box, file dialog, font dialog and system theme services before
 * handing control to orvo::Main. The services are locals of main, so they stay installed for as
 * long as Main runs.
 */
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/modMain.h"
#include "common/Version.h"
#include "platform/Platform.h"
#include "runtime/ProgramIcon.h"
#include "runtime/QtFileDialog.h"
#include "runtime/QtFontDialog.h"
#include "runtime/QtMessageBox.h"
#include "runtime/QtSystemTheme.h"

namespace {

void printVersion() {
    std::printf("planet (Orvo) %d.%d.%d\n", orvo::kVersionMajor, orvo::kVersionMinor,
                orvo::kVersionRevision);
}

void printUsage() {
    std::printf(
        "Usage: planet [unhide]\n"
        "Orvo puts a planet on your desktop.\n"
        "\n"
        "  unhide      show a hidden planet again (a running Orvo takes the request\n"
        "              from its settings file)\n"
        "  --help      show this text and exit\n"
        "  --version   show the version and exit\n"
        "\n"
        "Drag the planet to move it, hold Ctrl and turn the wheel to resize it,\n"
        "double-click it to run your command (after Shift: open your file), press F5\n"
        "to reload, right-click it for the menu and the preferences.\n"
        "\n"
        "Settings: $XDG_CONFIG_HOME/Orvo/settings.ini (~/.config/Orvo/settings.ini\n"
        "when XDG_CONFIG_HOME is not set).\n");
}

}  // namespace

int main(int argc, char** argv) {
    // Only a lone argument counts, so "planet --version x" falls through to the normal start-up.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        printVersion();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        printUsage();
        return 0;
    }
    // The user's choice of window system stands; otherwise the one the widget needs.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const std::string preferred = orvo::platform::preferredGuiPlatform();
        if (!preferred.empty()) qputenv("QT_QPA_PLATFORM", preferred.c_str());
    }
    // The check runs on the plugin actually in use, whether the environment named it or
    // preferredGuiPlatform did. Any non-empty answer is printed and the exit code is 1, before a
    // QApplication exists that could fail on it.
    const std::string problem =
        orvo::platform::displayProblem(qEnvironmentVariable("QT_QPA_PLATFORM").toStdString());
    if (!problem.empty()) {
        std::fprintf(stderr, "planet: %s\n", problem.c_str());
        return 1;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName("Orvo");
    // Every window shows the planet, the widget's own in a taskbar too.
    QApplication::setWindowIcon(orvo::programIcon());
    // Without this, Qt would quit as soon as no window is visible, for instance while the planet
    // is hidden or torn down for a reload. The process ends through the program's own unload
    // instead.
    QApplication::setQuitOnLastWindowClosed(false);
    orvo::QtMessageBox messageBoxes;
    orvo::setMessageBoxService(&messageBoxes);
    orvo::QtFileDialog fileDialogs;
    orvo::setFileDialogService(&fileDialogs);
    orvo::QtFontDialog fontDialogs;
    orvo::setFontDialogService(&fontDialogs);
    orvo::QtSystemTheme systemTheme;
    orvo::setSystemThemeService(&systemTheme);
    // Main runs the whole start-up, including the event loop it enters, and then returns 0.
    return orvo::Main(argc, argv);
}
