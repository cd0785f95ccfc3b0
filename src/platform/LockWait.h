#pragma once

#include <chrono>
#include <thread>

namespace orvo::platform {

// How long a FileLock waits for the lock another process holds: a second, and not at
// all for a few seconds after a wait was given up on, so a copy of the program that
// holds the lock and does not let go costs one wait, not one per write. Shared by the
// systems' FileLock implementations.
class LockWait {
  public:
    using Clock = std::chrono::steady_clock;

    LockWait() {
        const auto now = Clock::now();
        const bool gaveUpLately =
            givenUpAt() != Clock::time_point{} && now - givenUpAt() < kNoWaitAfterGivingUp;
        deadline_ = now + (gaveUpLately ? Clock::duration::zero() : Clock::duration(kWait));
    }

    bool over() const { return Clock::now() >= deadline_; }
    static void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }
    // The lock could not be had in time.
    static void gaveUp() { givenUpAt() = Clock::now(); }
    // The lock moves again: the next one waits as usual.
    static void acquired() { givenUpAt() = {}; }

  private:
    static constexpr auto kWait = std::chrono::seconds(1);
    static constexpr auto kNoWaitAfterGivingUp = std::chrono::seconds(5);
    static Clock::time_point& givenUpAt() {
        static Clock::time_point at{};
        return at;
    }
    Clock::time_point deadline_;
};

}  // namespace orvo::platform
