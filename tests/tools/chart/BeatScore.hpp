/*
 * Pairs found times with true ones in the constructor, which keeps only the counts and the largest
 * paired distance; the scores are worked out from these on request.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace chart::test {

// The usual beat-tracking scores of found beats against true ones: the F-measure with beats
// matched one to one within a tolerance, and the largest distance of a matched beat.
class BeatScore {
public:
    static constexpr double kTolerance = 0.05;

    // Found beats choose in the order given, each taking the nearest true beat still free. With
    // truth 1.00 and found 0.98 and 1.01, the first takes it and the second stays unmatched:
    // precision 0.5, recall 1.
    BeatScore(const std::vector<double>& found, const std::vector<double>& truth, double tolerance = kTolerance)
    {
        std::vector<bool> used(truth.size(), false);
        for (const double beat : found) {
            // The size stands for "no candidate yet".
            std::size_t best = truth.size();
            for (std::size_t i = 0; i < truth.size(); ++i)
                if (!used[i] && std::abs(truth[i] - beat) <= tolerance &&
                    (best == truth.size() || std::abs(truth[i] - beat) < std::abs(truth[best] - beat)))
                    best = i;
            if (best == truth.size())
                continue;
            used[best] = true;
            ++matched;
            worst = std::max(worst, std::abs(truth[best] - beat));
        }
        foundCount = found.size();
        trueCount = truth.size();
    }

    double precision() const
    {
        return foundCount == 0 ? 0.0 : static_cast<double>(matched) / static_cast<double>(foundCount);
    }
    double recall() const
    {
        return trueCount == 0 ? 0.0 : static_cast<double>(matched) / static_cast<double>(trueCount);
    }
    // Harmonic mean: 0.5 and 1 give 0.667. With no matches both parts are 0, and the check avoids
    // dividing by zero.
    double fMeasure() const
    {
        const double p = precision();
        const double r = recall();
        return p + r == 0.0 ? 0.0 : 2.0 * p * r / (p + r);
    }
    // Also 0 when nothing matched, so read it together with matches().
    double worstError() const { return worst; }
    std::size_t matches() const { return matched; }

private:
    std::size_t matched = 0;
    std::size_t foundCount = 0;
    std::size_t trueCount = 0;
    double worst = 0.0;
};

} // namespace chart::test
