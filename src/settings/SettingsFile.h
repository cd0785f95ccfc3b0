#pragma once

#include <string>

namespace orvo {

// Sets gblSettingsDir and gblSettingsFile and creates the folder and an empty file
// when they are missing.
void getToolSettingsFile();

// Fills the settings record from the file, in the table's order.
void readSettingsFile(const std::string& section, const std::string& file);

// Puts the default into every empty setting that has one.
void validateInputs();

}  // namespace orvo
