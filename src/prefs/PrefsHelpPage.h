#pragma once

#include <string>

namespace orvo {

// The help page of the preferences window, written from the window's own tables: one
// section per tab with the controls of its page in their order, each row under its
// caption with its field and the notes beside it, then the button row. The page thus
// describes the window as it is built.
std::string prefsHelpPage();

}  // namespace orvo
