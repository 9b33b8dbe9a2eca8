#pragma once

#include "tools/chart/SongAnalysis.hpp"

#include <vector>

namespace chart {

// Finds a song's onsets, beats and tempo from its samples: the onset envelope, its tempo, the
// beat tracker, then the beats before the music really starts and after it ends are dropped and
// the beats are split where the tempo changes.
class SongAnalyzer {
public:
    // Below this periodicity (see TempoEstimator::clarity) a song has no clear beat.
    static constexpr double kMinClarity = 0.1;

    static SongAnalysis analyze(const std::vector<float>& samples, unsigned sampleRate);
};

} // namespace chart
