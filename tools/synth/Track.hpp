#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

// A mono mix being built up: sounds are added at sample positions, then the whole is scaled
// once so that its loudest sample stays below full scale.
class Track {
public:
    explicit Track(std::size_t sampleCount) : samples(sampleCount, 0.0f) {}

    // Adds a sound starting at a sample; whatever runs past the end is cut off.
    void mix(std::size_t start, const std::vector<float>& sound, float gain);
    // Adds another track of any length, sample for sample.
    void mix(const Track& other, float gain);
    // A feedback echo: each repeat comes delaySamples later and feedback times softer.
    void echo(std::size_t delaySamples, float feedback, int repeats);

    void scale(float factor);
    // Leaves samples below knee alone and bends louder ones smoothly towards ceiling, so the
    // rare peaks where many hits meet never clip. A curve per sample moves no onset in time.
    void softLimit(float knee, float ceiling);

    float peak() const;
    float rms() const;
    // 16-bit samples; 1.0 is full scale.
    std::vector<std::int16_t> toPcm() const;

    std::size_t size() const { return samples.size(); }
    const std::vector<float>& data() const { return samples; }

private:
    std::vector<float> samples;
};

} // namespace synth
