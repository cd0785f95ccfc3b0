#pragma once

#include <string>

namespace orvo {

// Plays a file of the program's sounds folder without waiting, when sounds are
// switched on and the file exists.
void playSound(const std::string& fileName);

}  // namespace orvo
