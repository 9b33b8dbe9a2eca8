/*
 * A menu entry that, when activated, has the game manager switch to the single shared level 3
 * scene.
 */
#include "game/LevelThreeSelectButton.hpp"

#include "engine/core/GameManager.hpp"
#include "game/LevelThreeScene.hpp"

namespace ttj {

LevelThreeSelectButton::LevelThreeSelectButton() : MenuButton("Level 3", zp::Color::Green) {}

void LevelThreeSelectButton::activate()
{
    zp::GameManager::instance().switchToScene(LevelThreeScene::instance());
}

} // namespace ttj
