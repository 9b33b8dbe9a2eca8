#pragma once

#include "game/MenuButton.hpp"

// Starts level 1.
class LevelOneSelectButton : public MenuButton {
public:
    LevelOneSelectButton();

    void activate() override;
};
