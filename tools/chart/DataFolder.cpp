#include "tools/chart/DataFolder.hpp"

#include "game/DataLocation.hpp"

namespace chart {

std::filesystem::path DataFolder::gameDefault()
{
    // The game's own rule: the working directory when it holds the data folders, else the data
    // installed with the executable; thump-chart is installed beside the game.
    const ttj::DataLocation location = ttj::DataLocation::forThisRun();
    return location.inWorkingDirectory() ? std::filesystem::path(".") : location.dataRoot();
}

} // namespace chart
