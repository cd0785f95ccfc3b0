/*
 * Ends the process, or runs the installed handler instead. The handler lives in a function-local
 * static, so it exists from its first use.
 */
#include "common/Process.h"

#include <cstdio>
#include <cstdlib>

namespace orvo {

namespace {
std::function<void()>& handler() {
    static std::function<void()> current;
    return current;
}
}  // namespace

void endProcess() {
    if (handler()) {
        handler()();
        return;
    }
    // std::_Exit neither flushes stdio nor runs destructors or atexit handlers, so buffered output
    // is flushed first.
    std::fflush(nullptr);
    std::_Exit(0);
}

void setEndProcessHandler(std::function<void()> newHandler) {
    handler() = std::move(newHandler);
}

}  // namespace orvo
