#pragma once

#include "game/SelectionHandler.hpp"

// Reads the keyboard for the level select.
class LevelSelectHandler : public SelectionHandler {
public:
    LevelSelectHandler();
};
