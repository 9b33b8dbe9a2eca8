#pragma once

#include <string>

// The loads the frame harness measures: the main menu, level 3 in play, and a worst case of
// 1000 moving sprites under a full grid of characters.
bool isKnownLoad(const std::string& load);
void prepareLoad(const std::string& load);
