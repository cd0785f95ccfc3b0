/*
 * Opens the program's web pages from the menu and the preferences. Each click handler passes its
 * question and page to openWebPage, which asks with a Yes/No box and starts the browser only on
 * Yes. The handlers differ in the unit their Procedure reports under: the coffee and support
 * handlers use kModule1, and the other two use the menu form's name.
 */
#include "common/LinkProcedures.h"

#include <string>

#include "common/Links.h"
#include "common/MessageBox.h"
#include "common/Procedure.h"
#include "common/Shell.h"
#include "platform/Platform.h"

namespace orvo {

namespace {

// The menu's own procedures report their faults under the menu's name.
constexpr Unit kMenuUnit{UnitKind::Form, "menuForm"};
// Passed to ShellExecute as the window's show mode.
constexpr int kShowNormal = 1;

}  // namespace

void openWebPage(const std::string& question, const char* address) {
    // Anything but Yes ends here. With only the standard-error fallback installed the answer is
    // No, so no page opens.
    if (msgBox(question, MsgButtons::YesNo, MsgIcon::Exclamation) != MsgResult::Yes) return;
    // The page opens with no arguments and with the program's folder as the working folder.
    ShellExecute("Open", address, "", platform::programFolder(), kShowNormal);
}

void mnuCoffee_ClickEvent() {
    Procedure{"mnuCoffee_ClickEvent", kModule1}.run([] {
        openWebPage(
            " Help support the creation of more widgets like this, DO send us a coffee! "
            "This button opens a browser window and connects to the Kofi donate page for "
            "this widget). Will you be kind and proceed?",
            kDonatePage);
    });
}

void mnuLatest_Click() {
    Procedure{"mnuLatest_Click", kMenuUnit}.run([] {
        openWebPage(
            "Download latest version of the program from github - this button opens a "
            "browser window and connects to the widget download page where you can check "
            "and download the latest SETUP.EXE file). Proceed?",
            kLatestVersionPage);
    });
}

void mnuSupport_ClickEvent() {
    Procedure{"mnuSupport_ClickEvent", kModule1}.run([] {
        openWebPage(
            "Visiting the support page - this button opens a browser window and connects "
            "to our Github issues page where you can send us a support query. Proceed?",
            kSupportPage);
    });
}

void mnuFacebook_Click() {
    Procedure{"mnuFacebook_Click", kMenuUnit}.run([] {
        openWebPage(
            "Visiting the Facebook chat page - this button opens a browser window and "
            "connects to our Facebook chat page. Proceed?",
            kChatPage);
    });
}

}  // namespace orvo
