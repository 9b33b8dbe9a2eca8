#include "engine/core/GameManager.hpp"
#include "game/GameStartUp.hpp"

// The command line is ignored. The game ends with status 0, or 1 when it cannot run at all
// (no display, or another instance in this folder): standard error then says why.
int main()
{
    zp::GameManager& game = zp::GameManager::instance();
    if (game.startUp() != 0) {
        game.shutDown();
        return 1;
    }
    ttj::startGame();
    game.run();
    return 0;
}
