#pragma once

#include "game/MenuButton.hpp"

// The main menu's way to the level select.
class StartButton : public MenuButton {
public:
    StartButton();

    void activate() override;
};
