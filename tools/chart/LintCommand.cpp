/*
 * Runs LevelLint on the level named on the command line and prints its findings in order.
 */
#include "tools/chart/LintCommand.hpp"

#include "tools/chart/DataFolder.hpp"
#include "tools/chart/LevelLint.hpp"

namespace chart {

int LintCommand::run(const ChartCommandLine& line, std::ostream& out)
{
    // gameDefault() is evaluated even when a folder was given.
    const LevelLint::Report report =
        LevelLint::check(line.input, line.input.string(), line.dataFolder.value_or(DataFolder::gameDefault()));
    for (const std::string& finding : report.lines)
        out << finding << '\n';
    return report.exitStatus();
}

} // namespace chart
