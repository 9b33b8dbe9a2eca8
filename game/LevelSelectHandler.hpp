#pragma once

#include "game/SelectionHandler.hpp"

namespace ttj {

// Reads the keyboard for the level select.
class LevelSelectHandler : public SelectionHandler {
public:
    LevelSelectHandler();
};

} // namespace ttj
