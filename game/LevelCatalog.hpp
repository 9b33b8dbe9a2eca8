#pragma once

#include "game/SongInfo.hpp"

#include <optional>
#include <string>

namespace ttj {

// The game's levels by number: their files, their songs and their notes.
class LevelCatalog {
public:
    static constexpr int kLevelCount = 3;

    // "levels\level1.txt" for level 1.
    static std::string levelFile(int level);
    // The song information beside it: "levels\level1.info".
    static std::string infoFile(int level);
    // The level's song information; nothing when the file is missing or malformed (a malformed
    // one is logged).
    static std::optional<SongInfo> songInfo(int level);
    // The song's title, or "Level N" without song information.
    static std::string title(int level);
    // The notes of the level file, counted as the level counts them.
    static int noteCount(int level);
};

} // namespace ttj
