#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// Finds the onsets of percussive sounds in a mono signal: moments where the energy of the
// signal's first difference (which favours the bright attack of a hit over sustained tones)
// jumps well above the level of the preceding tens of milliseconds.
class OnsetDetector {
public:
    explicit OnsetDetector(unsigned sampleRate) : blockSamples(sampleRate / kBlocksPerSecond) {}

    // Onset times in milliseconds from the start of the signal, in order.
    std::vector<double> onsetsMs(const std::vector<float>& signal) const
    {
        const std::vector<double> energy = blockEnergy(signal);
        std::vector<double> onsets;
        std::size_t quietUntil = 0;
        for (std::size_t b = kBackgroundBlocks + kGapBlocks; b + kRiseBlocks <= energy.size(); ++b) {
            if (b < quietUntil)
                continue;
            const double rise = sum(energy, b, b + kRiseBlocks);
            const double before =
                sum(energy, b - kGapBlocks - kBackgroundBlocks, b - kGapBlocks) * kRiseBlocks / kBackgroundBlocks;
            if (rise > kJumpRatio * before + kSilence * kRiseBlocks) {
                onsets.push_back(static_cast<double>(firstLoudBlock(energy, b, before)) * kBlockMs);
                quietUntil = b + kRefractoryBlocks;
            }
        }
        return onsets;
    }

private:
    static constexpr unsigned kBlocksPerSecond = 1000; // 1 ms blocks
    static constexpr double kBlockMs = 1.0;
    static constexpr std::size_t kRiseBlocks = 3;
    static constexpr std::size_t kGapBlocks = 3;
    static constexpr std::size_t kBackgroundBlocks = 30;
    static constexpr std::size_t kRefractoryBlocks = 40;
    static constexpr double kJumpRatio = 6.0;
    // Energy per block below which the signal counts as silent (about -70 dB of full scale).
    static constexpr double kSilence = 1e-5;

    std::vector<double> blockEnergy(const std::vector<float>& signal) const
    {
        std::vector<double> energy(signal.size() / blockSamples, 0.0);
        for (std::size_t i = 1; i < energy.size() * blockSamples; ++i) {
            const double difference = static_cast<double>(signal[i]) - static_cast<double>(signal[i - 1]);
            energy[i / blockSamples] += difference * difference;
        }
        return energy;
    }

    static double sum(const std::vector<double>& values, std::size_t from, std::size_t to)
    {
        double total = 0.0;
        for (std::size_t i = from; i < to; ++i)
            total += values[i];
        return total;
    }

    // The rise was seen over a few blocks; the onset is the first of them that stands out alone.
    static std::size_t firstLoudBlock(const std::vector<double>& energy, std::size_t from, double before)
    {
        const double perBlock = before / kRiseBlocks;
        for (std::size_t b = from; b < from + kRiseBlocks; ++b)
            if (energy[b] > kJumpRatio * perBlock + kSilence)
                return b;
        return from;
    }

    std::size_t blockSamples;
};
