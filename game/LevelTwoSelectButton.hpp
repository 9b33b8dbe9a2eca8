#pragma once

#include "game/MenuButton.hpp"

namespace ttj {

// Starts level 2.
class LevelTwoSelectButton : public MenuButton {
public:
    LevelTwoSelectButton();

    void activate() override;
};

} // namespace ttj
