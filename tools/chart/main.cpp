// thump-chart: charts a song into a level of the game, and lints level files.
//   thump-chart make SONG --level N [--difficulty easy|normal|hard] [--data DIR] [--force]
//   thump-chart lint LEVEL [--data DIR]

#include "tools/chart/ChartCommandLine.hpp"
#include "tools/chart/LintCommand.hpp"
#include "tools/chart/MakeCommand.hpp"

#include <iostream>
#include <string>
#include <vector>

namespace {
constexpr int kUsageStatus = 2;
}

int main(int argc, char* argv[])
{
    const chart::ChartCommandLine line =
        chart::ChartCommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty()) {
        std::cerr << "thump-chart: " << line.error << '\n';
        return kUsageStatus;
    }
    switch (line.command) {
    case chart::ChartCommandLine::Command::Make: return chart::MakeCommand::run(line, std::cout, std::cerr);
    case chart::ChartCommandLine::Command::Lint: return chart::LintCommand::run(line, std::cout);
    case chart::ChartCommandLine::Command::Help: break;
    }
    std::cout << chart::ChartCommandLine::kUsage;
    return 0;
}
