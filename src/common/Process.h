#pragma once

#include <functional>

namespace orvo {

// Thrown by a test's end-of-process handler; error handling lets it pass.
struct ProcessExit {};

// Ends the process at once (every settings write is complete by then). Tests install
// a handler that records the request instead.
void endProcess();
void setEndProcessHandler(std::function<void()> handler);

}  // namespace orvo
