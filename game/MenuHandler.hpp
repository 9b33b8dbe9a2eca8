#pragma once

#include "game/SelectionHandler.hpp"

// Reads the keyboard for the main menu.
class MenuHandler : public SelectionHandler {
public:
    MenuHandler();
};
