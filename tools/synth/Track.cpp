/*
 * Sample arithmetic on a mono buffer whose length these methods leave unchanged. Sounds are added
 * up in floating point and may exceed full scale on the way; scale() and softLimit() bring the
 * level down, and toPcm() clips whatever is still outside the range.
 */
#include "tools/synth/Track.hpp"

#include <algorithm>
#include <cmath>

namespace synth {

void Track::mix(std::size_t start, const std::vector<float>& sound, float gain)
{
    // The part of a sound beyond the end of the track is dropped, and a start past the end adds
    // nothing.
    for (std::size_t i = 0; i < sound.size() && start + i < samples.size(); ++i)
        samples[start + i] += gain * sound[i];
}

void Track::mix(const Track& other, float gain)
{
    mix(0, other.samples, gain);
}

void Track::echo(std::size_t delaySamples, float feedback, int repeats)
{
    // A copy, because mix() changes samples as it goes; reading from the live buffer would echo
    // the echoes too.
    const std::vector<float> dry = samples;
    float level = feedback;
    for (int repeat = 1; repeat <= repeats; ++repeat, level *= feedback)
        mix(delaySamples * static_cast<std::size_t>(repeat), dry, level);
}

float Track::peak() const
{
    float loudest = 0.0f;
    for (const float sample : samples)
        loudest = std::max(loudest, std::fabs(sample));
    return loudest;
}

float Track::rms() const
{
    // Summed in double, as a float total would lose small squares over a long track.
    double sum = 0.0;
    for (const float sample : samples)
        sum += static_cast<double>(sample) * static_cast<double>(sample);
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

void Track::scale(float factor)
{
    for (float& sample : samples)
        sample *= factor;
}

// Samples up to the knee stay as they are; louder ones bend smoothly towards the ceiling. With
// knee 0.8 and ceiling 1.0, a level of 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.95. The ceiling
// must lie above the knee, as their difference is a divisor.
void Track::softLimit(float knee, float ceiling)
{
    const float room = ceiling - knee;
    for (float& sample : samples) {
        const float level = std::fabs(sample);
        if (level > knee)
            sample = std::copysign(knee + room * std::tanh((level - knee) / room), sample);
    }
}

std::vector<std::int16_t> Track::toPcm() const
{
    constexpr float kFullScale = 32767.0f;
    std::vector<std::int16_t> pcm(samples.size());
    // Clamping comes before the conversion so that no value overflows 16 bits; -1 maps to -32767,
    // symmetric with +1.
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * kFullScale));
    return pcm;
}

} // namespace synth
