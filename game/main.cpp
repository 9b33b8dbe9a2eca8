#include "engine/core/GameManager.hpp"
#include "game/CommandLine.hpp"
#include "game/DataLocation.hpp"
#include "game/GameStartUp.hpp"

#include <iostream>

// Without arguments the game plays; once it has been played it always ends with status 0.
int main(int argc, char* argv[])
{
    const ttj::CommandLine commandLine(argc, argv);
    if (const auto status = commandLine.answer(std::cout, std::cerr))
        return *status;

    const ttj::DataLocation location = ttj::DataLocation::forThisRun();
    location.prepare(std::cerr);

    zp::GameManager& game = zp::GameManager::instance();
    game.startUp();
    location.reportLogFile(std::cerr);
    ttj::startGame();
    game.run();
    return 0;
}
