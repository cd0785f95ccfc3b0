/*
 * Answers whether a path names a regular file or a folder, each check running inside a Procedure
 * under kModule1.
 */
#include "common/FileChecks.h"

#include "common/Procedure.h"
#include "platform/Platform.h"

namespace orvo {

bool fFExists(const std::string& path) {
    bool exists = false;
    Procedure{"fFExists", kModule1}.run([&] { exists = platform::isRegularFile(path); });
    return exists;
}

bool fDirExists(const std::string& path) {
    // Both tests must hold; a path that does not exist is never asked whether it is a folder.
    bool exists = false;
    Procedure{"fDirExists", kModule1}.run(
        [&] { exists = platform::pathExists(path) && platform::isDirectory(path); });
    return exists;
}

}  // namespace orvo
