#pragma once

#include <vector>

namespace chart {

// Beat times by dynamic programming over an onset envelope (after Ellis, 2007): each moment's
// best score is its own onset strength plus the best score of a beat about one period earlier,
// less a penalty that grows with the log of how far that gap is from the period. Tracing back
// from the best late beat gives beats that sit on strong onsets and keep a steady pulse, with
// the period free to follow the music where it changes.
class BeatTracker {
public:
    // How strongly the pulse is held against the onsets.
    static constexpr double kTightness = 100.0;

    // envelope: onset strength, normalised; periods: the beat period (in envelope steps) at each
    // step. Returns fractional envelope indices of the beats, in order.
    static std::vector<double> track(const std::vector<double>& envelope, const std::vector<double>& periods);
};

} // namespace chart
