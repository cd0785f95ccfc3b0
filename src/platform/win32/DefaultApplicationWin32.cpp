// Asking the shell whether it has an application for a file.
#include <windows.h>
// after windows.h
#include <shlwapi.h>

#include "platform/Platform.h"

namespace orvo::platform {

bool hasDefaultApplication(const std::string& path) {
    const char* extension = ::PathFindExtensionA(path.c_str());
    if (!extension || !*extension) return false;
    char executable[MAX_PATH];
    DWORD size = MAX_PATH;
    return ::AssocQueryStringA(ASSOCF_NONE, ASSOCSTR_EXECUTABLE, extension, "open", executable,
                               &size) == S_OK;
}

}  // namespace orvo::platform
