#pragma once

#include <cstdint>

namespace synth {

// A small xorshift generator: the same seed gives the same noise on every platform and
// standard library, which std::uniform_real_distribution does not promise.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed == 0 ? 1u : seed) {}

    // Uniform in [-1, 1).
    float next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state;
};

} // namespace synth
