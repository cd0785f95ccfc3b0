#pragma once

#include <string>

namespace orvo {

// Every control of the preferences window with its designed place inside the window
// (left, top, width, height in twips, whatever frames hold it), as JSON: what tests
// that click the built window aim at.
std::string prefsLayoutJson();

}  // namespace orvo
