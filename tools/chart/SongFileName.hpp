#pragma once

#include <filesystem>
#include <string>

namespace chart {

// The name a song gets in the game's sounds/ folder: "level<slot>-" and the song's own name in
// lower-case letters, digits and dashes, then its extension the same way. Nothing the song's
// name holds (folders, "..", backslashes, which the game reads as folders, line ends, which
// would break the level file's first line) can reach the name.
class SongFileName {
public:
    static constexpr std::size_t kMaxStemLength = 40;

    static std::string forSong(const std::filesystem::path& song, int slot);

private:
    static std::string clean(const std::string& text, std::size_t maxLength);
};

} // namespace chart
