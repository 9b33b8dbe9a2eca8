#pragma once

#include "game/MenuButton.hpp"

namespace ttj {

// Starts level 1.
class LevelOneSelectButton : public MenuButton {
public:
    LevelOneSelectButton();

    void activate() override;
};

} // namespace ttj
