#pragma once

#include "game/SelectionHandler.hpp"

namespace ttj {

// Reads the keyboard for the main menu.
class MenuHandler : public SelectionHandler {
public:
    MenuHandler();
};

} // namespace ttj
