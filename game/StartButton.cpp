/*
 * Makes the green "Start" button, which switches the game to the level select scene when
 * activated.
 */
#include "game/StartButton.hpp"

#include "engine/core/GameManager.hpp"
#include "game/LevelSelectScene.hpp"

namespace ttj {

StartButton::StartButton() : MenuButton("Start", zp::Color::Green) {}

void StartButton::activate()
{
    zp::GameManager::instance().switchToScene(LevelSelectScene::instance());
}

} // namespace ttj
