#include "engine/core/GameManager.hpp"
#include "game/GameStartUp.hpp"

// The command line is ignored; the game always ends with status 0.
int main()
{
    zp::GameManager& game = zp::GameManager::instance();
    game.startUp();
    ttj::startGame();
    game.run();
    return 0;
}
