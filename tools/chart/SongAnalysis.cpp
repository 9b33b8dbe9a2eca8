/*
 * Gives the tempo of the part with the most beats, the earliest on a tie, or 0 without parts.
 */
#include "tools/chart/SongAnalysis.hpp"

namespace chart {

double SongAnalysis::mainBpm() const
{
    const TempoPart* longest = nullptr;
    for (const TempoPart& part : tempo)
        if (longest == nullptr || part.beats > longest->beats)
            longest = &part;
    return longest == nullptr ? 0.0 : longest->bpm;
}

} // namespace chart
