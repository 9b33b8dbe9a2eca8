#include "tools/chart/TimeText.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace chart {

std::string TimeText::of(double seconds)
{
    // Rounded once, to hundredths, so that 59.999 reads 1:00.00 and not 0:60.00.
    const long hundredths = std::lround(std::max(0.0, seconds) * 100.0);
    char text[32];
    if (hundredths < 6000)
        std::snprintf(text, sizeof text, "%ld.%02ld s", hundredths / 100, hundredths % 100);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld.%02ld", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
    return text;
}

} // namespace chart
