/*
 * A menu entry that, when activated, makes the single shared level 2 scene the game manager's next
 * one.
 */
#include "game/LevelTwoSelectButton.hpp"

#include "engine/core/GameManager.hpp"
#include "game/LevelTwoScene.hpp"

namespace ttj {

LevelTwoSelectButton::LevelTwoSelectButton() : MenuButton("Level 2", zp::Color::Green) {}

void LevelTwoSelectButton::activate()
{
    zp::GameManager::instance().switchToScene(LevelTwoScene::instance());
}

} // namespace ttj
