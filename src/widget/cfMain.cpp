#include "widget/cfMain.h"

#include "common/AppCommands.h"
#include "common/NumberText.h"
#include "common/Procedure.h"
#include "common/RuntimeError.h"
#include "common/Shell.h"
#include "platform/CommandLine.h"
#include "platform/Platform.h"
#include "runtime/Cairo.h"
#include "settings/Globals.h"
#include "settings/IniFile.h"
#include "settings/SettingsRecord.h"
#include "widget/WidgetGlobals.h"
#include "widget/cwAbout.h"
#include "widget/cwPlanet.h"

namespace orvo {

namespace {

constexpr Unit kUnit{UnitKind::ClassModule, "cfMain"};
constexpr int kKeyShift = 16;
constexpr int kKeyF5 = 116;
constexpr int kShowNormal = 1;
constexpr int kShellFailed = 32;

// Every token becomes the value as the shell must see it at that place of the text.
void replaceAll(std::string& text, const std::string& token, const std::string& value,
                const ShellLiteral& literal) {
    for (std::size_t at = text.find(token); at != std::string::npos;) {
        const std::string replacement = literal(text.substr(0, at), value);
        text.replace(at, token.size(), replacement);
        at = text.find(token, at + replacement.size());
    }
}

// The classic error number for a failed shell request's value.
int errorNumberForShellResult(int result) {
    switch (result) {
        case 2:
            return kErrFileNotFound;
        case 3:
            return kErrPathNotFound;
        case 5:
            return kErrPermissionDenied;
        default:
            return kErrInvalidCall;
    }
}

// Starts the double-click command: the text as one program when, expanded as it reads,
// it names a file (a path with blanks needs no quotes), else the command line. One the
// system cannot start raises the error that says which command and why.
void runDblClickCommand(const std::string& asItReads, const std::string& commandLine) {
    const std::string folder = platform::programFolder();
    const auto isFile = [&](const std::string& path) {
        return platform::isCommandFile(path, folder);
    };
    const std::string command = platform::wholeProgram(asItReads, isFile).value_or(commandLine);
    const int result = ShellExecute("runas", command, "", folder, kShowNormal);
    if (result > kShellFailed) return;
    throw RuntimeError(errorNumberForShellResult(result),
                       "The command \"" + command +
                           "\" could not be started: " + platform::shellFailureReason(result));
}

// The user's profile folder: USERPROFILE where it is set (as on Windows), else HOME.
std::string userProfileFolder() {
    const std::string profile = platform::environmentVariable("USERPROFILE");
    return profile.empty() ? platform::environmentVariable("HOME") : profile;
}

}  // namespace

cfMain::cfMain() = default;

cfMain::~cfMain() = default;

std::string expandDblClickCommand(const std::string& command, const std::string& userProfile,
                                  const std::string& systemRoot, const ShellLiteral& literal) {
    std::string expanded = command;
    replaceAll(expanded, "%userprofile%", userProfile, literal);
    replaceAll(expanded, "%systemroot%", systemRoot, literal);
    return expanded;
}

void cfMain::InitAndShowAsFreeForm(int X, int Y, int /*dx*/, int /*dy*/,
                                   const std::string& Caption) {
    Procedure{"InitAndShowAsFreeForm", kUnit}.run([&] {
        CairoObject* cairo = Cairo();
        if (!cairo) raiseError(kErrObjectNotSet);
        planetForm = cairo->WidgetForms().Create(7, Caption, true, kPlanetWindowSize,
                                                 kPlanetWindowSize, false);
        planetForm->setEvents(this);
        planetForm->RootWidgetFlag = true;
        gblPlanetWidget = planetForm->AddWidget(std::make_unique<cwPlanet>(), "planet widget", 0, 0,
                                                kPlanetWidgetSize, kPlanetWidgetSize, true);
        planetForm->Move(X, Y);
        // The taskbar button and the level decide the window's type, which window
        // managers read only when a window is first mapped: the native window is made
        // with them.
        planetForm->setShowInTaskbar(gblShowTaskbar != "0");
        app::setWindowZordering();
        planetForm->Prepare();

        aboutForm = cairo->WidgetForms().Create(7, Caption, true, 350, 675, false);
        aboutForm->RootWidgetFlag = true;
        gblAboutWidget =
            aboutForm->AddWidget(std::make_unique<cwAbout>(), "about", 0, 0, 470, 670, true);
    });
}

void cfMain::DblClick(WidgetForm& /*form*/) {
    planetForm_DblClick();
}

void cfMain::MouseMove(WidgetForm& /*form*/, int Button, int Shift, double X, double Y) {
    planetForm_MouseMove(Button, Shift, X, Y);
}

void cfMain::KeyDown(WidgetForm& /*form*/, int KeyCode, int Shift) {
    planetForm_KeyDown(KeyCode, Shift);
}

void cfMain::MouseUp(WidgetForm& /*form*/, int Button, int Shift, double X, double Y) {
    planetForm_MouseUp(Button, Shift, X, Y);
}

void cfMain::CloseRequested(WidgetForm& /*form*/) {
    app::unloadWidget();
}

void cfMain::planetForm_DblClick() {
    Procedure proc{"planetForm_DblClick", kUnit};
    bool empty = false;
    proc.step([&] { empty = gblDblClickCommand.find_first_not_of(' ') == std::string::npos; });
    if (empty) return;
    std::string command;
    std::string asItReads;
    proc.step([&] {
        // The folders are quoted for the shell: a space or a shell character in a
        // folder name stays part of the name.
        const std::string profile = userProfileFolder();
        const std::string systemRoot = platform::environmentVariable("SYSTEMROOT");
        command =
            expandDblClickCommand(gblDblClickCommand, profile, systemRoot, platform::shellLiteral);
        asItReads = expandDblClickCommand(
            gblDblClickCommand, profile, systemRoot,
            [](const std::string&, const std::string& value) { return value; });
    });
    if (gblShiftPressed) {
        gblShiftPressed = false;
        proc.step(
            [&] { ShellExecute("Open", gblOpenFile, "", platform::programFolder(), kShowNormal); });
    } else {
        proc.step([&] { runDblClickCommand(asItReads, command); });
    }
}

void cfMain::planetForm_MouseMove(int Button, int /*Shift*/, double X, double Y) {
    Procedure proc{"planetForm_MouseMove", kUnit};
    proc.step([&] {
        if (planetWidget().Locked()) return;
        if (gblIgnoreMouse == "1") return;
        if (Button == 0) {
            anchorX_ = static_cast<float>(X);
            anchorY_ = static_cast<float>(Y);
            return;
        }
        if (!planetForm) return;
        planetForm->Move(planetForm->Left() + X - anchorX_, planetForm->Top() + Y - anchorY_);
    });
}

void cfMain::planetForm_KeyDown(int KeyCode, int Shift) {
    Procedure{"planetForm_KeyDown", kUnit}.run([&] { getkeypress(KeyCode, Shift); });
}

void cfMain::planetForm_MouseUp(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {
    Procedure proc{"planetForm_MouseUp", kUnit};
    proc.step([&] {
        if (planetWidget().Locked()) return;
        if (app::prefsIsVisible()) return;
        if (!planetForm) return;
        gblMaximiseFormX = numberToText(static_cast<float>(planetForm->Left()));
        gblMaximiseFormY = numberToText(static_cast<float>(planetForm->Top()));
        sPutINISetting(gblSettingsSection, "maximiseFormX", gblMaximiseFormX, gblSettingsFile);
        sPutINISetting(gblSettingsSection, "maximiseFormY", gblMaximiseFormY, gblSettingsFile);
    });
}

void getkeypress(int KeyCode, int Shift) {
    Procedure{"getkeypress", kModule1}.run([&] {
        gblShiftPressed = false;
        if (Shift != 0) gblShiftPressed = true;
        if (KeyCode == kKeyShift)
            gblShiftPressed = true;
        else if (KeyCode == kKeyF5)
            app::reloadWidget();
    });
}

}  // namespace orvo
