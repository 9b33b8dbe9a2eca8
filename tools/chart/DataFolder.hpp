#pragma once

#include <filesystem>

namespace chart {

// The data folder the game reads its levels and sounds from, when no --data is given.
class DataFolder {
public:
    static std::filesystem::path gameDefault();
};

} // namespace chart
