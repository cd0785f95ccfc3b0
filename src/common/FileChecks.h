#pragma once

#include <string>

namespace orvo {

// Whether a regular file is at `path` (a folder is not a file).
bool fFExists(const std::string& path);
// Whether a folder is at `path`.
bool fDirExists(const std::string& path);

}  // namespace orvo
