#pragma once

#include "tools/chart/ChartCommandLine.hpp"

#include <ostream>

namespace chart {

// thump-chart make: decodes the song, finds its beats, charts it at every difficulty, and writes
// the chosen chart as the level of its slot with the song copied into sounds/ beside the game's
// own. Everything is checked before anything is written: a song that cannot be charted, a data
// folder that cannot be written or a file that would be replaced without --force writes
// nothing. A replaced level is kept as a backup.
class MakeCommand {
public:
    // Songs shorter than this have no room for a chart: a note needs about three seconds to fly
    // in.
    static constexpr double kMinSongSeconds = 10.0;
    // A song whose loudest sample stays below this (-80 dB of full scale) is silent.
    static constexpr float kSilentPeak = 1e-4f;

    // Prints what it found to out, a one-line error to err; returns the exit status.
    static int run(const ChartCommandLine& line, std::ostream& out, std::ostream& err);
};

} // namespace chart
