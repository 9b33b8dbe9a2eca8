#pragma once

#include <string>

namespace chart {

// Song times as the tool prints them: "7.52 s" under a minute, "3:02.50" from one on.
class TimeText {
public:
    static std::string of(double seconds);
};

} // namespace chart
