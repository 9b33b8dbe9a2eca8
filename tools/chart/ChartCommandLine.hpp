#pragma once

#include "tools/chart/ChartMaker.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace chart {

// The words of a thump-chart command line:
//   thump-chart make SONG --level N [--difficulty easy|normal|hard] [--data DIR] [--force]
//   thump-chart lint LEVEL [--data DIR]
class ChartCommandLine {
public:
    enum class Command { Help, Make, Lint };

    static constexpr const char* kUsage =
        "usage: thump-chart make SONG --level N [--difficulty easy|normal|hard] [--data DIR] [--force]\n"
        "       thump-chart lint LEVEL [--data DIR]\n";

    // Reads the words after the program's name; on a mistake, error says what it is.
    static ChartCommandLine parse(const std::vector<std::string>& words);

    Command command = Command::Help;
    std::filesystem::path input; // the song or the level
    int level = 0;
    ChartMaker::Difficulty difficulty = ChartMaker::Difficulty::Normal;
    std::optional<std::filesystem::path> dataFolder;
    bool force = false;
    std::string error; // empty when the line was understood

private:
    bool readOption(const std::vector<std::string>& words, std::size_t& at);
};

} // namespace chart
