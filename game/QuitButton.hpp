#pragma once

#include "game/MenuButton.hpp"

namespace ttj {

// Ends the game after the current frame.
class QuitButton : public MenuButton {
public:
    QuitButton();

    void activate() override;
};

} // namespace ttj
