#pragma once

#include "game/NoteTiming.hpp"
#include "game/SongInfo.hpp"

#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace synth {

// One level's music and chart, read from a song description: a grid of steps, patterns of
// voices on that grid, and the order in which the patterns play. The chart is one of the voices,
// so every note a player must strike is also a sound of the music at the same step.
class Song {
public:
    // A sound that starts on a step of the whole song and lasts a number of steps.
    struct Event {
        std::string voice;
        int step = 0;
        int length = 1;
        std::string token;
    };
    struct ChartNote {
        int zone = 0;
        int arrivalFrame = 0; // frames after the music starts at which the note is over its zone
    };

    // Reads a description; on failure returns nothing and sets error to "line N: what".
    static std::optional<Song> parse(std::istream& in, std::string& error);

    const std::string& musicFile() const { return music; }
    int framesPerStep() const { return beatFrames / stepsPerBeat; }
    int framesPerBeat() const { return beatFrames; }
    int stepCount() const { return totalSteps; }
    float gain(const std::string& voice) const;
    const std::vector<Event>& events() const { return songEvents; }
    // Chart notes by arrival, notes of one step in the order written.
    std::vector<ChartNote> chartNotes() const;
    // What the level select shows of the song (its tempo rounded to whole beats per minute);
    // nothing unless the description names its title and difficulty.
    std::optional<ttj::SongInfo> info() const;

private:
    struct Pattern {
        std::map<std::string, std::vector<std::string>> voices;
    };

    bool readLine(const std::vector<std::string>& words, std::string& error);
    bool closePattern(std::string& error);
    bool arrange(const std::vector<std::string>& names, std::string& error);
    bool addVoiceEvents(const std::string& voice, const std::vector<std::string>& tokens, std::string& error);
    bool checkChart(std::string& error) const;

    std::string music;
    std::string title;
    std::string artist = ttj::SongInfo::kDefaultArtist;
    std::string difficulty;
    int beatFrames = 0;
    int stepsPerBeat = 0;
    int totalSteps = 0;
    std::map<std::string, float> gains;
    std::map<std::string, Pattern> patterns;
    std::string openPattern;
    bool inPattern = false;
    std::vector<Event> songEvents;
};

} // namespace synth
