/*
 * Converts a song's details to text and back. format writes the keys in a fixed order, while parse
 * takes them in any order and gives up at the first bad line. An empty title or difficulty does
 * not survive the round trip, because parse refuses a key without a value.
 */
#include "game/SongInfo.hpp"

#include <set>

namespace ttj {

namespace {
constexpr const char* kTitleKey = "title";
constexpr const char* kArtistKey = "artist";
constexpr const char* kTempoKey = "tempo";
constexpr const char* kDifficultyKey = "difficulty";

bool readTempo(const std::string& text, int& tempo)
{
    // With one to three digits and nothing else, stoi cannot throw. "007" reads as 7; "000" passes
    // here and fails the range below.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    tempo = std::stoi(text);
    return tempo >= 1 && tempo <= SongInfo::kMaxTempo;
}
} // namespace

std::string SongInfo::format() const
{
    return std::string(kTitleKey) + " " + title + "\n" + kArtistKey + " " + artist + "\n" + kTempoKey + " " +
           std::to_string(tempo) + "\n" + kDifficultyKey + " " + difficulty + "\n";
}

std::optional<SongInfo> SongInfo::parse(std::istream& in)
{
    SongInfo info;
    std::set<std::string> seen;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t space = line.find(' ');
        // Only the first space separates, so a value may contain spaces. An empty line has none
        // and is refused as well.
        if (space == std::string::npos || space + 1 == line.size())
            return std::nullopt;
        const std::string key = line.substr(0, space);
        const std::string value = line.substr(space + 1);
        if (!seen.insert(key).second)
            return std::nullopt;
        if (key == kTitleKey)
            info.title = value;
        else if (key == kArtistKey)
            info.artist = value;
        else if (key == kDifficultyKey)
            info.difficulty = value;
        else if (key != kTempoKey || !readTempo(value, info.tempo))
            return std::nullopt;
    }
    // The artist is not required: without its line the default stays.
    if (seen.count(kTitleKey) == 0 || seen.count(kTempoKey) == 0 || seen.count(kDifficultyKey) == 0)
        return std::nullopt;
    return info;
}

} // namespace ttj
