#pragma once

#include "tools/synth/Noise.hpp"

#include <cstddef>
#include <vector>

namespace synth {

// The synthesizer's voices. Each call returns one sound, starting at its onset: the drums and
// the chart's taps open with a sharp attack on their first sample, so their onset is exactly
// where the sound is placed in a track. Held voices last the given number of samples plus
// their release.
class Instruments {
public:
    static constexpr unsigned kSampleRate = 48000;

    explicit Instruments(std::uint32_t seed) : noise(seed) {}

    std::vector<float> kick(bool accent);
    std::vector<float> snare(bool accent);
    std::vector<float> hat(bool open, bool accent);
    // The woodblock tap that marks a chart note; each zone has its own pitch.
    std::vector<float> tap(int zone);

    std::vector<float> bass(float frequency, std::size_t heldSamples);
    std::vector<float> lead(float frequency, std::size_t heldSamples);
    std::vector<float> bell(float frequency, std::size_t heldSamples);
    std::vector<float> pad(const std::vector<float>& frequencies, std::size_t heldSamples);

    // Menu sounds: a short blip for moving, a rising two-tone chime for choosing.
    std::vector<float> blip();
    std::vector<float> chime();

private:
    static std::size_t samplesFor(float seconds);
    static float timeOf(std::size_t sample);
    // Attack, decay to a sustain level, hold until heldSamples, then release.
    static float envelope(std::size_t sample, std::size_t heldSamples, float attack, float decay, float sustain,
                          float release);

    Noise noise;
};

} // namespace synth
