#pragma once

#include "tools/synth/Instruments.hpp"
#include "tools/synth/Song.hpp"
#include "tools/synth/Track.hpp"

namespace synth {

// Plays a song's events through the instruments into one mono track at 33 ms per frame.
class SongRenderer {
public:
    static constexpr std::size_t kSamplesPerFrame = Instruments::kSampleRate / 1000 * ttj::kFrameMs;
    // The last sounds ring out this long after the final step.
    static constexpr float kTailSeconds = 2.0f;

    explicit SongRenderer(std::uint32_t seed) : instruments(seed) {}

    Track render(const Song& song);

private:
    std::vector<float> sound(const Song::Event& event, std::size_t heldSamples);

    Instruments instruments;
};

} // namespace synth
