#pragma once

#include <string>

namespace orvo {

// Shows the file-open dialog, opened where `currentPath` points, and puts the chosen
// file's full path in `chosen`; a cancelled dialog leaves `chosen` as it was.
void selectFileTarget(const std::string& currentPath, std::string& chosen);

// Runs the file-open dialog with the record selectFileTarget filled in; on OK sets
// the full path and the file's name, on Cancel changes neither.
void obtainOpenFileName(std::string& file, std::string& fileTitle);

}  // namespace orvo
