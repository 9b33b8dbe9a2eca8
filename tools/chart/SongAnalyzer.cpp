#include "tools/chart/SongAnalyzer.hpp"

#include "tools/chart/BeatTracker.hpp"
#include "tools/chart/OnsetEnvelope.hpp"
#include "tools/chart/TempoEstimator.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace chart {

namespace {

// The envelope's slow swell (a crescendo, a quiet verse) is taken out over this long a window,
// so what remains is the attacks.
constexpr double kDetrendSeconds = 1.0;
// Onsets: peaks that are the highest within kPeakSeconds either side and stand this far (in
// standard deviations) above the envelope's mean around them.
constexpr double kPeakSeconds = 0.03;
constexpr double kOnsetRise = 1.0;
// Beats with less onset strength than this share of the median beat's are weak: runs of weak
// beats at the start and end are silence or an intro without a pulse.
constexpr double kWeakBeatShare = 0.25;
constexpr std::size_t kStrongRun = 4;
// A new tempo part starts where the beat gaps move more than kTempoChange from the part's and
// stay there for kTempoRun beats; shorter parts are folded into their neighbour.
constexpr double kTempoChange = 0.05;
constexpr std::size_t kTempoRun = 4;
constexpr std::size_t kMinPartBeats = 8;

std::vector<double> movingMean(const std::vector<double>& values, std::size_t half)
{
    std::vector<double> prefix(values.size() + 1, 0.0);
    for (std::size_t i = 0; i < values.size(); ++i)
        prefix[i + 1] = prefix[i] + values[i];
    std::vector<double> mean(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t from = i >= half ? i - half : 0;
        const std::size_t to = std::min(values.size(), i + half + 1);
        mean[i] = (prefix[to] - prefix[from]) / static_cast<double>(to - from);
    }
    return mean;
}

// The envelope less its local mean, in standard deviations.
std::vector<double> normalise(const std::vector<double>& envelope, double hop)
{
    const std::vector<double> mean = movingMean(envelope, static_cast<std::size_t>(kDetrendSeconds / hop / 2));
    std::vector<double> result(envelope.size());
    double squares = 0.0;
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        result[i] = envelope[i] - mean[i];
        squares += result[i] * result[i];
    }
    const double deviation = envelope.empty() ? 0.0 : std::sqrt(squares / static_cast<double>(envelope.size()));
    if (deviation > 0.0)
        for (double& value : result)
            value /= deviation;
    return result;
}

double peakOffset(const std::vector<double>& values, std::size_t at)
{
    if (at == 0 || at + 1 >= values.size())
        return 0.0;
    const double curvature = values[at - 1] - 2.0 * values[at] + values[at + 1];
    return curvature < 0.0 ? std::clamp(0.5 * (values[at - 1] - values[at + 1]) / curvature, -0.5, 0.5) : 0.0;
}

std::vector<SongAnalysis::Onset> pickOnsets(const std::vector<double>& strength, const OnsetEnvelope& envelope)
{
    const std::size_t reach = std::max<std::size_t>(1, static_cast<std::size_t>(kPeakSeconds / envelope.hop()));
    const std::vector<double> mean = movingMean(strength, 4 * reach);
    std::vector<SongAnalysis::Onset> onsets;
    for (std::size_t i = 1; i + 1 < strength.size(); ++i) {
        if (strength[i] < mean[i] + kOnsetRise)
            continue;
        bool highest = true;
        for (std::size_t j = i >= reach ? i - reach : 0; j <= std::min(strength.size() - 1, i + reach) && highest; ++j)
            highest = j < i ? strength[j] < strength[i] : strength[j] <= strength[i];
        if (highest)
            onsets.push_back({envelope.timeOf(static_cast<double>(i) + peakOffset(strength, i)), strength[i]});
    }
    return onsets;
}

double strengthNear(const std::vector<double>& strength, double index)
{
    const auto at = static_cast<std::size_t>(std::lround(index));
    double best = 0.0;
    for (std::size_t i = at >= 2 ? at - 2 : 0; i < std::min(strength.size(), at + 3); ++i)
        best = std::max(best, strength[i]);
    return best;
}

// Drops the runs of weak beats before the first and after the last kStrongRun strong ones.
std::vector<double> trimWeakEnds(const std::vector<double>& beats, const std::vector<double>& strength)
{
    std::vector<double> beatStrength;
    for (const double beat : beats)
        beatStrength.push_back(strengthNear(strength, beat));
    std::vector<double> sorted = beatStrength;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.empty())
        return beats;
    const double floor = kWeakBeatShare * sorted[sorted.size() / 2];
    const auto strongRunAt = [&](std::size_t at) {
        for (std::size_t i = at; i < at + kStrongRun; ++i)
            if (i >= beatStrength.size() || beatStrength[i] < floor)
                return false;
        return true;
    };
    std::size_t first = 0;
    while (first < beats.size() && !strongRunAt(first))
        ++first;
    std::size_t last = beats.size();
    while (last > first && !strongRunAt(last >= kStrongRun ? last - kStrongRun : 0))
        --last;
    if (first >= last)
        return beats;
    return {beats.begin() + static_cast<std::ptrdiff_t>(first), beats.begin() + static_cast<std::ptrdiff_t>(last)};
}

// Beats a minute from a least-squares line through the beat times of [from, to).
double fitBpm(const std::vector<double>& beats, std::size_t from, std::size_t to)
{
    const double n = static_cast<double>(to - from);
    double meanIndex = 0.0;
    double meanTime = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        meanIndex += static_cast<double>(i);
        meanTime += beats[i];
    }
    meanIndex /= n;
    meanTime /= n;
    double covariance = 0.0;
    double variance = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        covariance += (static_cast<double>(i) - meanIndex) * (beats[i] - meanTime);
        variance += (static_cast<double>(i) - meanIndex) * (static_cast<double>(i) - meanIndex);
    }
    return variance > 0.0 && covariance > 0.0 ? 60.0 * variance / covariance : 0.0;
}

double medianGap(const std::vector<double>& beats, std::size_t from, std::size_t to)
{
    std::vector<double> gaps;
    for (std::size_t i = from + 1; i < to; ++i)
        gaps.push_back(beats[i] - beats[i - 1]);
    std::sort(gaps.begin(), gaps.end());
    return gaps.empty() ? 0.0 : gaps[gaps.size() / 2];
}

std::vector<SongAnalysis::TempoPart> tempoParts(const std::vector<double>& beats)
{
    if (beats.size() < 2)
        return {};
    std::vector<std::size_t> starts{0};
    std::size_t i = 1;
    while (i + kTempoRun < beats.size()) {
        const std::size_t start = starts.back();
        const double gap = medianGap(beats, start, std::max(i, start + 2));
        bool changed = i - start >= kMinPartBeats;
        for (std::size_t k = i; k < i + kTempoRun && changed; ++k)
            changed = std::abs(beats[k + 1] - beats[k] - gap) > kTempoChange * gap;
        if (changed)
            starts.push_back(i);
        i = changed ? i + kTempoRun : i + 1;
    }
    // The last part must be long enough too.
    if (starts.size() > 1 && beats.size() - starts.back() < kMinPartBeats)
        starts.pop_back();
    std::vector<SongAnalysis::TempoPart> parts;
    for (std::size_t p = 0; p < starts.size(); ++p) {
        const std::size_t to = p + 1 < starts.size() ? starts[p + 1] : beats.size();
        parts.push_back({beats[starts[p]], fitBpm(beats, starts[p], to), static_cast<int>(to - starts[p])});
    }
    return parts;
}

} // namespace

SongAnalysis SongAnalyzer::analyze(const std::vector<float>& samples, unsigned sampleRate)
{
    SongAnalysis analysis;
    analysis.seconds = sampleRate == 0 ? 0.0 : static_cast<double>(samples.size()) / sampleRate;
    const OnsetEnvelope envelope(samples, sampleRate);
    if (envelope.values().empty())
        return analysis;
    const std::vector<double> strength = normalise(envelope.values(), envelope.hop());
    analysis.onsets = pickOnsets(strength, envelope);

    const TempoEstimator tempo(strength, envelope.hop());
    analysis.clarity = tempo.clarity();
    analysis.clearBeat = tempo.clarity() >= kMinClarity;
    for (const double beat : trimWeakEnds(BeatTracker::track(strength, tempo.localPeriods()), strength))
        analysis.beats.push_back(envelope.timeOf(beat));
    analysis.tempo = tempoParts(analysis.beats);
    return analysis;
}

} // namespace chart
