#include <gtest/gtest.h>

#include "platform/LockWait.h"

namespace orvo::platform {
namespace {

using namespace std::chrono_literals;
using Clock = LockWait::Clock;

TEST(LockWait, WaitsWhileTheHolderWorksAndNoLongerThanTheBound) {
    const Clock::time_point start{};
    LockWait working(start);
    // A holder whose work grows is waited for, up to the bound.
    std::uint64_t work = 100;
    Clock::time_point now = start;
    for (; now < start + LockWait::kLongest; now += 500ms)
        EXPECT_TRUE(working.keepWaiting(now, work += 7, false)) << (now - start).count();
    EXPECT_FALSE(working.keepWaiting(now, work += 7, false));

    // One that does no work for kStall is not: the count starts at the first look.
    LockWait stalled(start);
    EXPECT_TRUE(stalled.keepWaiting(start + 2s, 5, false));
    EXPECT_TRUE(stalled.keepWaiting(start + 2s + LockWait::kStall - 1ms, 5, false));
    EXPECT_FALSE(stalled.keepWaiting(start + 2s + LockWait::kStall, 5, false));

    // A stopped holder is never waited for; an unknown one for kUnknownHolder.
    EXPECT_FALSE(LockWait(start).keepWaiting(start, 5, true));
    LockWait unknown(start);
    EXPECT_TRUE(unknown.keepWaiting(start + LockWait::kUnknownHolder - 1ms, std::nullopt, false));
    EXPECT_FALSE(unknown.keepWaiting(start + LockWait::kUnknownHolder, std::nullopt, false));
}

}  // namespace
}  // namespace orvo::platform
