#include "game/QuitButton.hpp"

#include "engine/core/GameManager.hpp"

namespace ttj {

QuitButton::QuitButton() : MenuButton("Quit", zp::Color::Red) {}

void QuitButton::activate()
{
    // The loop finishes the current frame, then the game ends.
    zp::GameManager::instance().setGameOver(true);
}

} // namespace ttj
