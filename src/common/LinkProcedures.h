#pragma once

#include <string>

namespace orvo {

// Asks first; on Yes opens the page in the browser.
void openWebPage(const std::string& question, const char* address);

// The web pages that both the right-click menu and the preferences' buttons open, each
// after asking.
void mnuCoffee_ClickEvent();
void mnuSupport_ClickEvent();
void mnuLatest_Click();
void mnuFacebook_Click();

}  // namespace orvo
