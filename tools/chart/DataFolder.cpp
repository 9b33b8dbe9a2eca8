#include "tools/chart/DataFolder.hpp"

namespace chart {

std::filesystem::path DataFolder::gameDefault()
{
    // The game opens its data relative to the folder it is started in.
    return ".";
}

} // namespace chart
