#include "engine/core/GameManager.hpp"
#include "game/CommandLine.hpp"
#include "game/DataLocation.hpp"
#include "game/GameStartUp.hpp"

#include <iostream>

// Without arguments the game plays. Once played it ends with status 0, or with 1 when it
// cannot run at all (no display, or another instance using its log): standard error says why.
int main(int argc, char* argv[])
{
    const ttj::CommandLine commandLine(argc, argv);
    if (const auto status = commandLine.answer(std::cout, std::cerr))
        return *status;

    const ttj::DataLocation location = ttj::DataLocation::forThisRun();
    location.prepare(std::cerr);

    zp::GameManager& game = zp::GameManager::instance();
    if (game.startUp() != 0) {
        game.shutDown();
        return 1;
    }
    location.reportLogFile(std::cerr);
    ttj::startGame();
    game.run();
    return 0;
}
