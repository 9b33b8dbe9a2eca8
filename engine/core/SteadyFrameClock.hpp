#pragma once

#include "engine/core/FrameClock.hpp"

namespace zp::detail {

// The monotonic clock truncated to milliseconds, and the operating system's sleep.
class SteadyFrameClock : public FrameClock {
public:
    std::int64_t nowMicroseconds() override;
    void sleepMilliseconds(int milliseconds) override;
};

} // namespace zp::detail
