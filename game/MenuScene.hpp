#pragma once

#include "game/SelectionScene.hpp"

namespace ttj {

// The main menu: the title, Start and Quit, and a line of help. The first scene of the game
// and the one every level returns to.
class MenuScene final : public SelectionScene {
public:
    static constexpr const char* kSceneName = "Menu";
    static constexpr const char* kTitle = "Thump & Tap & Jab";
    static constexpr const char* kHelpText = "Use arrow keys to navigate menu, then space to select.";

    static MenuScene& instance();

    // Handler, help line, title, Start (selected) and Quit, in that order.
    int load() override;

private:
    MenuScene();
};

} // namespace ttj
