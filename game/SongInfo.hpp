#pragma once

#include <istream>
#include <optional>
#include <string>

namespace ttj {

// What the level select tells about a level's song, from the small file the song generator
// writes beside the level file: one "key value" line each for title, artist (optional),
// tempo (whole beats per minute) and difficulty.
struct SongInfo {
    static constexpr const char* kDefaultArtist = "Thump & Tap & Jab";
    static constexpr int kMaxTempo = 999;

    std::string title;
    std::string artist = kDefaultArtist;
    int tempo = 0;
    std::string difficulty;

    // The file's text, as the generator writes it.
    std::string format() const;
    // Nothing when a line is not one of the four keys with a value, a key comes twice, the
    // tempo is not a whole number from 1 to kMaxTempo, or title, tempo or difficulty is missing.
    static std::optional<SongInfo> parse(std::istream& in);
};

} // namespace ttj
