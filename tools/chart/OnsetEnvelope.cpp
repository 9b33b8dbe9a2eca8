#include "tools/chart/OnsetEnvelope.hpp"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace chart {

namespace {

// About 21 ms of sound per transform: short enough to place an attack within a few
// milliseconds, long enough to see a bass note's partials.
constexpr double kWindowSeconds = 0.021;
// Magnitudes above this frequency add noise rather than attacks.
constexpr double kTopHz = 11000.0;
// Log compression: quiet attacks count almost as much as loud ones.
constexpr double kCompression = 1000.0;
// Each bin rises against the loudest of its neighbours kSpreadBins either side a few frames
// before (after Böck and Widmer's SuperFlux): a sound whose pitch slides or wobbles, like a
// kick's falling thump or a bass note's vibrato, then gives no onsets of its own.
constexpr std::size_t kSpreadBins = 2;
constexpr std::size_t kLagFrames = 2;

std::size_t windowSize(unsigned sampleRate)
{
    std::size_t size = 64;
    while (static_cast<double>(size) < kWindowSeconds * sampleRate)
        size *= 2;
    return size;
}

struct KissFftr {
    explicit KissFftr(std::size_t size) : config(kiss_fftr_alloc(static_cast<int>(size), 0, nullptr, nullptr)) {}
    ~KissFftr() { kiss_fftr_free(config); }
    KissFftr(const KissFftr&) = delete;
    KissFftr& operator=(const KissFftr&) = delete;
    kiss_fftr_cfg config;
};

} // namespace

OnsetEnvelope::OnsetEnvelope(const std::vector<float>& samples, unsigned sampleRate)
{
    const std::size_t size = windowSize(sampleRate);
    const std::size_t hop = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(kHopSeconds * sampleRate)));
    hopSeconds = static_cast<double>(hop) / sampleRate;
    // A frame's flux is the rise from kLagFrames before it, so it belongs between their centres.
    offsetSeconds = (static_cast<double>(size) / 2.0 - static_cast<double>(kLagFrames * hop) / 2.0) /
                    static_cast<double>(sampleRate);
    if (samples.size() < size)
        return;

    std::vector<float> window(size);
    const double pi = std::acos(-1.0);
    for (std::size_t i = 0; i < size; ++i)
        window[i] =
            static_cast<float>(0.5 - 0.5 * std::cos(2.0 * pi * static_cast<double>(i) / static_cast<double>(size)));
    const std::size_t bins =
        std::min(size / 2, static_cast<std::size_t>(kTopHz * static_cast<double>(size) / sampleRate));

    KissFftr fft(size);
    std::vector<float> frame(size);
    std::vector<kiss_fft_cpx> spectrum(size / 2 + 1);
    // The last kLagFrames + 1 log spectra, each spread over its neighbouring bins.
    std::vector<std::vector<double>> spread(kLagFrames + 1, std::vector<double>(bins, 0.0));
    std::vector<double> current(bins, 0.0);
    const double normal = 2.0 / static_cast<double>(size);
    const std::size_t frames = (samples.size() - size) / hop + 1;
    strength.reserve(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        const float* start = samples.data() + f * hop;
        for (std::size_t i = 0; i < size; ++i)
            frame[i] = start[i] * window[i];
        kiss_fftr(fft.config, frame.data(), spectrum.data());
        for (std::size_t k = 0; k < bins; ++k)
            current[k] =
                std::log1p(kCompression * static_cast<double>(std::hypot(spectrum[k].r, spectrum[k].i)) * normal);
        const std::vector<double>& before = spread[f % (kLagFrames + 1)];
        double flux = 0.0;
        for (std::size_t k = 1; k < bins; ++k)
            flux += std::max(0.0, current[k] - before[k]);
        // The first frames rise from nothing: that is the start of the file, not an onset.
        strength.push_back(f < kLagFrames ? 0.0 : flux);
        std::vector<double>& mine = spread[f % (kLagFrames + 1)];
        for (std::size_t k = 0; k < bins; ++k) {
            double loudest = current[k];
            for (std::size_t j = k >= kSpreadBins ? k - kSpreadBins : 0; j <= std::min(bins - 1, k + kSpreadBins); ++j)
                loudest = std::max(loudest, current[j]);
            mine[k] = loudest;
        }
    }
}

std::size_t OnsetEnvelope::indexOf(double seconds) const
{
    if (strength.empty())
        return 0;
    const double index = std::round((seconds - offsetSeconds) / hopSeconds);
    return static_cast<std::size_t>(std::clamp(index, 0.0, static_cast<double>(strength.size() - 1)));
}

} // namespace chart
