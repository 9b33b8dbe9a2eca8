#pragma once

#include <filesystem>

namespace chart {

// The data folder the game would read its levels and sounds from, when no --data is given.
class DataFolder {
public:
    static std::filesystem::path gameDefault();
};

} // namespace chart
