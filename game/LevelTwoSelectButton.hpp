#pragma once

#include "game/MenuButton.hpp"

// Starts level 2.
class LevelTwoSelectButton : public MenuButton {
public:
    LevelTwoSelectButton();

    void activate() override;
};
