#pragma once

#include <vector>

namespace chart {

// The beat period of an onset envelope from its periodicity: the autocorrelation over the lags
// of 40 to 240 beats a minute, weighted towards the tempos people tap to (a log-normal around
// 120 BPM), its peak refined between lags. The same search in windows of a few seconds gives the
// period at each moment, so a song that changes tempo is followed.
class TempoEstimator {
public:
    static constexpr double kMinBpm = 40.0;
    static constexpr double kMaxBpm = 240.0;

    // envelope: a normalised onset envelope with its mean removed; hopSeconds: its spacing.
    TempoEstimator(const std::vector<double>& envelope, double hopSeconds);

    // The song's beat period in envelope steps (fractional).
    double period() const { return globalPeriod; }
    // How periodic the envelope is, 0 (not at all) to 1: the autocorrelation at the period over
    // that at lag zero.
    double clarity() const { return periodicity; }
    // The beat period in envelope steps at each envelope index.
    const std::vector<double>& localPeriods() const { return periods; }

private:
    void findGlobalPeriod(const std::vector<double>& envelope);
    void findLocalPeriods(const std::vector<double>& envelope);

    double hop;
    double globalPeriod = 0.0;
    double periodicity = 0.0;
    std::vector<double> periods;
};

} // namespace chart
