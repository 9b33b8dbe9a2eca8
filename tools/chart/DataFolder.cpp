#include "tools/chart/DataFolder.hpp"

#include <system_error>

namespace chart {

std::filesystem::path DataFolder::gameDefault()
{
    // The game opens its data relative to the folder it is started in.
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : current;
}

} // namespace chart
