#pragma once

#include "tools/chart/SongAnalysis.hpp"

#include <string>
#include <vector>

namespace chart {

// Turns a song's analysis into notes a person can play. Onsets are snapped to the beat grid
// (beats on easy, half beats on normal, quarter beats on hard); onsets too far from any grid
// point are left out. The strongest are taken first, no closer together than the difficulty's
// gap. Zones move on from note to note so that no zone gets two notes within
// ttj::kMinSameZoneFrames; on hard the strongest beats become two-zone chords. Notes get the
// frame count the game's own song generator would give them; notes too early to fly in are
// left out. Without a clear beat the strongest onsets are used as they are.
class ChartMaker {
public:
    enum class Difficulty { Easy, Normal, Hard };

    struct Note {
        int zone = 0;
        int frameCount = 0;
        double seconds = 0.0; // when the note is over its zone
    };

    static std::vector<Note> make(const SongAnalysis& analysis, Difficulty difficulty);

    // The frame count of a note heard at a song time: the frame it falls in, less the frames
    // a note flies before it is over its zone.
    static int frameCountAt(double seconds);

    static const char* name(Difficulty difficulty);
};

} // namespace chart
