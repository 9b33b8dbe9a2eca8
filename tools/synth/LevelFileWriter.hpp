#pragma once

#include "tools/synth/Song.hpp"

#include <string>

namespace synth {

// Writes a song's chart as a level file: the music's file name, then one "<zone> <frame count>"
// line per note, in arrival order.
class LevelFileWriter {
public:
    static bool write(const std::string& path, const Song& song);
};

} // namespace synth
