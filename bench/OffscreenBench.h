#pragma once

#include <functional>

namespace orvo::bench {

// Before the QApplication: Qt's offscreen platform without its warnings, and a
// HOME of the run's own, so no user's settings are read or written.
void useOffscreenPlatform();
// After it: the built program folder with its pictures, and an end of process that
// returns instead of ending the benchmark.
void useBuiltProgram();
// Runs `action` inside the event loop, as the program's own handlers run.
void inEventLoop(const std::function<void()>& action);

}  // namespace orvo::bench
