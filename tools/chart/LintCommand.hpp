#pragma once

#include "tools/chart/ChartCommandLine.hpp"

#include <ostream>

namespace chart {

// thump-chart lint: prints the findings of LevelLint; the exit status is 0 when the level is
// clean, 1 with warnings only, 2 with errors.
class LintCommand {
public:
    static int run(const ChartCommandLine& line, std::ostream& out);
};

} // namespace chart
