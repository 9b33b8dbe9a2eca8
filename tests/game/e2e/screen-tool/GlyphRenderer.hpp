#pragma once

#include "tests/game/e2e/screen-tool/RgbImage.hpp"

#include <istream>
#include <string>

// Draws text the way the engine's DisplayManager does (bold, one character per 12.8 x 32 px
// cell, strings centred on their column), off screen, so that test code gets reference pictures
// of exactly what the game would show.
//
// Each input line is "<column> <row> <red> <green> <blue> <text>": the text (everything after
// the fifth field's single separating space) is centred on the column like drawText does.
bool renderGlyphs(const std::string& fontFile, int width, int height, std::istream& commands, RgbImage& image,
                  std::string& error);
