/*
 * Implements the frame clock with std::chrono time and a thread sleep.
 */
#include "engine/core/SteadyFrameClock.hpp"

#include <chrono>
#include <thread>

namespace zp::detail {

std::int64_t SteadyFrameClock::nowMicroseconds()
{
    using namespace std::chrono;
    // Truncating here makes results step by 1000: 16.7 ms reads as 16000.
    const auto sinceStart = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    return static_cast<std::int64_t>(sinceStart.count()) * 1000;
}

void SteadyFrameClock::sleepMilliseconds(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace zp::detail
