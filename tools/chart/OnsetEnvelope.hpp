#pragma once

#include <vector>

namespace chart {

// How strongly new sound starts at each moment of a song: the spectral flux of a short-time
// Fourier transform, the summed rise of log-compressed magnitudes from one analysis frame to the
// next. Percussion and new notes give sharp peaks; held tones give almost nothing.
class OnsetEnvelope {
public:
    // One value every kHopSeconds (near enough: a whole number of samples).
    static constexpr double kHopSeconds = 0.005;

    OnsetEnvelope(const std::vector<float>& samples, unsigned sampleRate);

    const std::vector<double>& values() const { return strength; }
    // The song time of a (fractional) envelope index, in seconds.
    double timeOf(double index) const { return index * hopSeconds + offsetSeconds; }
    // The envelope index nearest a song time, clamped to the envelope.
    std::size_t indexOf(double seconds) const;
    double hop() const { return hopSeconds; }

private:
    std::vector<double> strength;
    double hopSeconds = kHopSeconds;
    double offsetSeconds = 0.0;
};

} // namespace chart
