#include "engine/core/SteadyFrameClock.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The loop's durations are differences of readings divided by 1000, so readings must be
// whole milliseconds and never go back.
TEST(SteadyFrameClock, ReadsWholeMillisecondsThatNeverGoBack)
{
    zp::detail::SteadyFrameClock clock;
    std::int64_t previous = clock.nowMicroseconds();
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t now = clock.nowMicroseconds();
        ASSERT_EQ(now % 1000, 0) << now;
        ASSERT_GE(now, previous);
        previous = now;
    }
}

TEST(SteadyFrameClock, SleepLastsAtLeastAsLongAsAsked)
{
    zp::detail::SteadyFrameClock clock;
    const std::int64_t before = clock.nowMicroseconds();
    clock.sleepMilliseconds(20);
    // A reading truncated to the millisecond may lose up to one of them.
    EXPECT_GE(clock.nowMicroseconds() - before, 19 * 1000);
}

} // namespace
