#pragma once

#include <string>

// The loads the frame harness measures: the main menu, level 3 in play, a worst case of 1000
// moving sprites under a full grid of characters, chords of 1000 notes on one frame, and level 3
// with a player sprite of 1024 x 1024 cells.
bool isKnownLoad(const std::string& load);
void prepareLoad(const std::string& load);
