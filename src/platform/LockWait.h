#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

namespace orvo::platform {

// How long a FileLock waits for the lock another process holds. It waits while the
// holder makes progress (its work so far, processor time and bytes read and written,
// grows within kStall), and kLongest at most; a holder that is stopped is not waited
// for, and one whose work cannot be told is waited for kUnknownHolder. A lock not had
// is not taken: the caller does not write. Shared by the systems' FileLocks.
class LockWait {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kStall = std::chrono::milliseconds(750);
    static constexpr auto kUnknownHolder = std::chrono::seconds(3);
    static constexpr auto kLongest = std::chrono::seconds(10);

    explicit LockWait(Clock::time_point now = Clock::now()) : started_(now), progressAt_(now) {}

    // Whether to try again after a pause, from what is known of the holder now.
    bool keepWaiting(Clock::time_point now, std::optional<std::uint64_t> holderWork,
                     bool holderStopped) {
        if (holderStopped || now - started_ >= kLongest) return false;
        if (!holderWork) return now - started_ < kUnknownHolder;
        if (!seen_ || *holderWork != work_) {
            seen_ = true;
            work_ = *holderWork;
            progressAt_ = now;
        }
        return now - progressAt_ < kStall;
    }

    static void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }

  private:
    Clock::time_point started_;
    Clock::time_point progressAt_;
    bool seen_ = false;
    std::uint64_t work_ = 0;
};

}  // namespace orvo::platform
