#include "tools/chart/BeatTracker.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace chart {

namespace {

// Steps either side of a beat searched for the onset peak it stands for.
constexpr std::size_t kPeakReach = 2;

// A beat's place moved to the onset peak beside it, then to the top of a parabola through the
// envelope there: the tracker works in whole envelope steps.
double refine(const std::vector<double>& envelope, std::size_t at)
{
    std::size_t peak = at;
    for (std::size_t i = at >= kPeakReach ? at - kPeakReach : 0; i <= std::min(envelope.size() - 1, at + kPeakReach);
         ++i)
        if (envelope[i] > envelope[peak])
            peak = i;
    if (peak == 0 || peak + 1 >= envelope.size())
        return static_cast<double>(peak);
    const double left = envelope[peak - 1];
    const double middle = envelope[peak];
    const double right = envelope[peak + 1];
    const double curvature = left - 2.0 * middle + right;
    if (curvature >= 0.0)
        return static_cast<double>(peak);
    return static_cast<double>(peak) + std::clamp(0.5 * (left - right) / curvature, -0.5, 0.5);
}

} // namespace

std::vector<double> BeatTracker::track(const std::vector<double>& envelope, const std::vector<double>& periods)
{
    const std::size_t size = envelope.size();
    if (size == 0 || periods.size() != size)
        return {};
    std::vector<double> score(size);
    std::vector<std::int64_t> previous(size, -1);
    for (std::size_t t = 0; t < size; ++t) {
        const double period = periods[t];
        const auto nearest = static_cast<std::int64_t>(t) - static_cast<std::int64_t>(std::lround(period / 2.0));
        const auto farthest = static_cast<std::int64_t>(t) - static_cast<std::int64_t>(std::lround(2.0 * period));
        double best = 0.0;
        std::int64_t from = -1;
        for (std::int64_t p = std::max<std::int64_t>(0, farthest); p <= nearest; ++p) {
            const double gap = std::log(static_cast<double>(static_cast<std::int64_t>(t) - p) / period);
            const double candidate = score[static_cast<std::size_t>(p)] - kTightness * gap * gap;
            if (from < 0 || candidate > best) {
                best = candidate;
                from = p;
            }
        }
        score[t] = envelope[t] + (from >= 0 ? std::max(best, 0.0) : 0.0);
        previous[t] = from >= 0 && best > 0.0 ? from : -1;
    }

    // The last beat: the best score within the final period.
    const std::size_t lastPeriod = static_cast<std::size_t>(std::lround(periods.back()));
    std::size_t last = size - 1;
    for (std::size_t t = size > lastPeriod ? size - lastPeriod : 0; t < size; ++t)
        if (score[t] > score[last])
            last = t;
    std::vector<double> beats;
    for (std::int64_t t = static_cast<std::int64_t>(last); t >= 0; t = previous[static_cast<std::size_t>(t)])
        beats.push_back(refine(envelope, static_cast<std::size_t>(t)));
    std::reverse(beats.begin(), beats.end());
    return beats;
}

} // namespace chart
