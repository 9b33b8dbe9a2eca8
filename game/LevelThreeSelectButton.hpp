#pragma once

#include "game/MenuButton.hpp"

// Starts level 3.
class LevelThreeSelectButton : public MenuButton {
public:
    LevelThreeSelectButton();

    void activate() override;
};
