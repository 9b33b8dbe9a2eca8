/*
 * Gives the button its label and color and, on activation, switches the game to the shared
 * LevelOneScene.
 */
#include "game/LevelOneSelectButton.hpp"

#include "engine/core/GameManager.hpp"
#include "game/LevelOneScene.hpp"

namespace ttj {

LevelOneSelectButton::LevelOneSelectButton() : MenuButton("Level 1", zp::Color::Green) {}

void LevelOneSelectButton::activate()
{
    zp::GameManager::instance().switchToScene(LevelOneScene::instance());
}

} // namespace ttj
