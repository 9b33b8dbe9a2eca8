#include "tools/chart/TempoEstimator.hpp"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

constexpr double kPreferredBpm = 120.0;
constexpr double kPreferenceOctaves = 1.0;
// Local periods: windows this long every kLocalStepSeconds, each searched like the whole song,
// then smoothed over a few windows. Held near the song's own period instead, a part at a tempo far
// from it would be followed at a multiple of its beat.
constexpr double kLocalSeconds = 8.0;
constexpr double kLocalStepSeconds = 1.0;
constexpr std::size_t kSmoothingWindows = 5;

// Mean product of the envelope with itself lag steps later, over [from, to).
double autocorrelation(const std::vector<double>& envelope, std::size_t from, std::size_t to, std::size_t lag)
{
    if (to <= from + lag)
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = from; i + lag < to; ++i)
        sum += envelope[i] * envelope[i + lag];
    return sum / static_cast<double>(to - from - lag);
}

double logNormalWeight(double lag, double preferredLag, double octaves)
{
    const double distance = std::log2(lag / preferredLag) / octaves;
    return std::exp(-0.5 * distance * distance);
}

// The best lag of [minLag, maxLag] by weighted autocorrelation, refined by a parabola through
// its neighbours; returns the lag and its raw autocorrelation.
std::pair<double, double> bestLag(const std::vector<double>& envelope, std::size_t from, std::size_t to,
                                  std::size_t minLag, std::size_t maxLag, double preferredLag, double octaves)
{
    std::vector<double> correlation(maxLag + 2, 0.0);
    for (std::size_t lag = minLag - 1; lag <= maxLag + 1; ++lag)
        correlation[lag] = autocorrelation(envelope, from, to, lag);
    std::size_t best = minLag;
    double bestScore = -1e300;
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        const double score = correlation[lag] * logNormalWeight(static_cast<double>(lag), preferredLag, octaves);
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    const double left = correlation[best - 1];
    const double middle = correlation[best];
    const double right = correlation[best + 1];
    const double curvature = left - 2.0 * middle + right;
    double shift = curvature < 0.0 ? 0.5 * (left - right) / curvature : 0.0;
    shift = std::clamp(shift, -0.5, 0.5);
    return {static_cast<double>(best) + shift, middle};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace

TempoEstimator::TempoEstimator(const std::vector<double>& envelope, double hopSeconds) : hop(hopSeconds)
{
    findGlobalPeriod(envelope);
    findLocalPeriods(envelope);
}

void TempoEstimator::findGlobalPeriod(const std::vector<double>& envelope)
{
    const std::size_t minLag = static_cast<std::size_t>(std::floor(60.0 / kMaxBpm / hop));
    const std::size_t maxLag = static_cast<std::size_t>(std::ceil(60.0 / kMinBpm / hop));
    if (envelope.size() < 2 * maxLag + 2 || minLag < 2) {
        globalPeriod = 60.0 / kPreferredBpm / hop;
        return;
    }
    const auto [lag, correlation] =
        bestLag(envelope, 0, envelope.size(), minLag, maxLag, 60.0 / kPreferredBpm / hop, kPreferenceOctaves);
    globalPeriod = lag;
    const double zero = autocorrelation(envelope, 0, envelope.size(), 0);
    periodicity = zero > 0.0 ? std::max(0.0, correlation / zero) : 0.0;
}

void TempoEstimator::findLocalPeriods(const std::vector<double>& envelope)
{
    periods.assign(envelope.size(), globalPeriod);
    const std::size_t window = static_cast<std::size_t>(kLocalSeconds / hop);
    const std::size_t step = static_cast<std::size_t>(kLocalStepSeconds / hop);
    const std::size_t minLag = static_cast<std::size_t>(std::floor(60.0 / kMaxBpm / hop));
    const std::size_t maxLag = static_cast<std::size_t>(std::ceil(60.0 / kMinBpm / hop));
    if (envelope.size() < window || window < 2 * maxLag + 2 || minLag < 2)
        return;

    std::vector<double> centres;
    std::vector<double> found;
    for (std::size_t from = 0; from + window <= envelope.size(); from += step) {
        centres.push_back(static_cast<double>(from + window / 2));
        found.push_back(
            bestLag(envelope, from, from + window, minLag, maxLag, 60.0 / kPreferredBpm / hop, kPreferenceOctaves)
                .first);
    }
    std::vector<double> smoothed(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::size_t from = i >= kSmoothingWindows / 2 ? i - kSmoothingWindows / 2 : 0;
        const std::size_t to = std::min(found.size(), i + kSmoothingWindows / 2 + 1);
        smoothed[i] = median(
            {found.begin() + static_cast<std::ptrdiff_t>(from), found.begin() + static_cast<std::ptrdiff_t>(to)});
    }
    // Between window centres the period moves in a straight line; before the first and after
    // the last it holds.
    std::size_t next = 0;
    for (std::size_t i = 0; i < periods.size(); ++i) {
        const double at = static_cast<double>(i);
        while (next < centres.size() && centres[next] <= at)
            ++next;
        if (next == 0)
            periods[i] = smoothed.front();
        else if (next == centres.size())
            periods[i] = smoothed.back();
        else {
            const double share = (at - centres[next - 1]) / (centres[next] - centres[next - 1]);
            periods[i] = smoothed[next - 1] + share * (smoothed[next] - smoothed[next - 1]);
        }
    }
}

} // namespace chart
