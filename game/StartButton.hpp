#pragma once

#include "game/MenuButton.hpp"

namespace ttj {

// The main menu's way to the level select.
class StartButton : public MenuButton {
public:
    StartButton();

    void activate() override;
};

} // namespace ttj
