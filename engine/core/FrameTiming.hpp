#pragma once

#include <cstdint>

namespace zp {

/// What one frame of the game loop took, as the loop measured it.
struct FrameTiming {
    int stepCount = 0; ///< the frame's step number
    std::int64_t startMicroseconds = 0;
    std::int64_t workEndMicroseconds = 0;
    std::int64_t sleepEndMicroseconds = 0;
    int elapsedMilliseconds = 0; ///< input, events, update, drawing and showing
    int plannedSleepMilliseconds = 0;
    int actualSleepMilliseconds = 0;
};

} // namespace zp
