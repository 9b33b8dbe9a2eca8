#pragma once

#include "tests/game/e2e/screen-tool/RgbImage.hpp"

#include <string>

// Reads what an X window shows, through XGetImage on the server named by DISPLAY.
// Returns false (and leaves the image empty) when the display or the window cannot be read.
bool grabWindow(unsigned long windowId, RgbImage& image, std::string& error);
