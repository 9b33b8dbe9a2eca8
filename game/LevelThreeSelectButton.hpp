#pragma once

#include "game/MenuButton.hpp"

namespace ttj {

// Starts level 3.
class LevelThreeSelectButton : public MenuButton {
public:
    LevelThreeSelectButton();

    void activate() override;
};

} // namespace ttj
