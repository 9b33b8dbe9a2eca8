#pragma once

#include <vector>

namespace chart {

// What the analysis found in a song: its beats, its onsets and its tempo, part by part.
struct SongAnalysis {
    struct Onset {
        double seconds = 0.0;
        double strength = 0.0; // in standard deviations of the onset envelope
    };
    // A stretch of the song at one tempo, from its first beat.
    struct TempoPart {
        double startSeconds = 0.0;
        double bpm = 0.0;
        int beats = 0;
    };

    double seconds = 0.0;
    // False when the envelope is hardly periodic: no beat a player could follow was found, and
    // the beats below are a guess.
    bool clearBeat = false;
    double clarity = 0.0;
    std::vector<double> beats; // seconds
    std::vector<Onset> onsets;
    std::vector<TempoPart> tempo; // one part unless the tempo changes

    // The tempo of the longest part.
    double mainBpm() const;
};

} // namespace chart
