/*
 * Saves HOME and XDG_CONFIG_HOME, points HOME at the given folder with XDG_CONFIG_HOME unset, and
 * restores both on destruction.
 */
#include "support/ScopedHome.h"

#include <cstdlib>

namespace orvo::test {

ScopedHome::ScopedHome(const std::string& home) {
    const char* oldHome = std::getenv("HOME");
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    // Kept apart from the saved text so that a variable which was unset is unset again, rather
    // than set to empty.
    hadHome_ = oldHome != nullptr;
    hadConfig_ = oldConfig != nullptr;
    if (oldHome) oldHome_ = oldHome;
    if (oldConfig) oldConfig_ = oldConfig;
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
}

ScopedHome::~ScopedHome() {
    if (hadHome_)
        ::setenv("HOME", oldHome_.c_str(), 1);
    else
        ::unsetenv("HOME");
    if (hadConfig_)
        ::setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace orvo::test
