#pragma once

#include <cstdint>

namespace ttj {

// Facts of how the game reads a level file, shared by the game and the level tools.

// Our levels are a few kilobytes. A file far larger is damaged or not a level at all: its lines
// would flood the log and its notes stall the frame that spawns them, so it is not read.
inline constexpr std::uintmax_t kMaxLevelFileBytes = 1u << 20;

// The folder, in the game's data names, that a level's first line names its music in.
inline constexpr const char* kLevelMusicFolder = "sounds\\";

} // namespace ttj
