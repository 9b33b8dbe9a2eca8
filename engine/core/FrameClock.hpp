#pragma once

#include <cstdint>

namespace zp {

/// The game loop's time: a millisecond clock read in microseconds, and a millisecond sleep.
/// Replaceable so that the loop's pacing arithmetic can be checked without real time.
class FrameClock {
public:
    virtual ~FrameClock() = default;

    /// Whole milliseconds times 1000; never jumps (midnight, DST and clock changes are invisible).
    virtual std::int64_t nowMicroseconds() = 0;
    virtual void sleepMilliseconds(int milliseconds) = 0;
};

} // namespace zp
