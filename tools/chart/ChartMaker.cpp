/*
 * Makes the notes of a level from an analysed song. Onsets that are strong enough become
 * candidates, moved to a grid of beats when the beat is clear and left at their own times
 * otherwise. Thinning then keeps the more important ones at least a minimum gap apart, in time
 * order. Finally each remaining candidate gets a frame count and one zone, or two for a chord,
 * from a dealer that remembers when each zone was last used. The difficulty sets the grid, the gap
 * and the strength needed.
 */
#include "tools/chart/ChartMaker.hpp"

#include "game/NoteTiming.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace chart {

namespace {

struct Rules {
    int stepsPerBeat;
    double minGapSeconds; // between two notes
    double strengthShare; // onsets weaker than this share of the median onset are ignored
};

Rules rulesFor(ChartMaker::Difficulty difficulty)
{
    switch (difficulty) {
    case ChartMaker::Difficulty::Easy: return {1, 0.42, 1.0};
    case ChartMaker::Difficulty::Normal: return {2, 0.21, 0.6};
    case ChartMaker::Difficulty::Hard: break;
    }
    // A share of 0 puts the strength floor at 0, so weak onsets stay in.
    return {4, 0.11, 0.0};
}

// An onset this far from its grid point (at most) is taken as meant for it.
constexpr double kSnapSeconds = 0.025;
// The smaller of the two limits counts. They meet at a step of 0.125 s; at a step of 0.1 s an
// onset may be only 0.02 s off.
constexpr double kSnapShareOfStep = 0.2;
// Hard: beats among the strongest kChordShare of the chart's beats are chords, no two on
// neighbouring beats.
constexpr double kChordShare = 0.15;
constexpr long kMinChordBeats = 2;

// A lower level matters more when notes are thinned, and only level 0 can become a chord.
struct Candidate {
    double seconds = 0.0;
    double strength = 0.0;
    int level = 0; // 0 on a beat, 1 on a half beat, 2 on a quarter beat
    long beat = 0; // the beat it belongs to
};

// With four steps to a beat, steps 0 to 3 give levels 0, 2, 1, 2; with two, step 1 gives level 1.
int levelOf(int step, int stepsPerBeat)
{
    if (step == 0)
        return 0;
    return stepsPerBeat == 4 && step % 2 == 1 ? 2 : 1;
}

// Each grid point with the strongest onset near it.
std::vector<Candidate> snapToGrid(const SongAnalysis& analysis, const Rules& rules, double minStrength)
{
    // Keyed by beat and step, so onsets near one point share an entry and the result comes out in
    // time order.
    std::map<std::pair<long, int>, Candidate> points;
    const std::vector<double>& beats = analysis.beats;
    for (const SongAnalysis::Onset& onset : analysis.onsets) {
        if (onset.strength < minStrength)
            continue;
        // Finds the first beat after the onset, which needs beats in ascending order. An onset
        // exactly on a beat belongs to that beat, and one before the first beat has no grid and is
        // dropped.
        const auto after = std::upper_bound(beats.begin(), beats.end(), onset.seconds);
        if (after == beats.begin())
            continue;
        const long beat = static_cast<long>(after - beats.begin()) - 1;
        const double start = beats[static_cast<std::size_t>(beat)];
        // Past the last beat the grid goes on at the last beat's length for one beat.
        const double length =
            after != beats.end() ? *after - start : (beats.size() > 1 ? start - beats[beats.size() - 2] : 0.0);
        if (length <= 0.0 || onset.seconds > start + length)
            continue;
        const double stepLength = length / rules.stepsPerBeat;
        const int step = static_cast<int>(std::lround((onset.seconds - start) / stepLength));
        const double point = start + step * stepLength;
        if (std::abs(onset.seconds - point) > std::min(kSnapSeconds, kSnapShareOfStep * stepLength))
            continue;
        // Rounding up to the end of a beat means the next beat's start, and both sides must share
        // one key. With beats at 1.0 and 1.5 and two steps, an onset at 1.49 gives step 2 and is
        // filed as step 0 of the next beat, where it competes with onsets just after 1.5.
        const std::pair<long, int> key =
            step == rules.stepsPerBeat ? std::make_pair(beat + 1, 0) : std::make_pair(beat, step);
        Candidate& candidate = points[key];
        if (onset.strength > candidate.strength)
            candidate = {point, onset.strength, levelOf(key.second, rules.stepsPerBeat), key.first};
    }
    std::vector<Candidate> result;
    for (const auto& [key, candidate] : points)
        result.push_back(candidate);
    return result;
}

// Without a grid every candidate gets level 0, so thinning goes by strength alone; beat -1 means
// that it belongs to none.
std::vector<Candidate> unsnapped(const SongAnalysis& analysis, double minStrength)
{
    std::vector<Candidate> result;
    for (const SongAnalysis::Onset& onset : analysis.onsets)
        if (onset.strength >= minStrength)
            result.push_back({onset.seconds, onset.strength, 0, -1});
    return result;
}

// Strongest first (the earlier of equals), each kept if no kept one is closer than the gap.
std::vector<Candidate> thin(std::vector<Candidate> candidates, double minGap)
{
    std::vector<std::size_t> order(candidates.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Level goes before strength: a weak onset on a beat is placed ahead of a strong one
        // between beats. The stable sort leaves full ties in input order, which is how the earlier
        // one wins.
        if (candidates[a].level != candidates[b].level)
            return candidates[a].level < candidates[b].level;
        return candidates[a].strength > candidates[b].strength;
    });
    std::vector<Candidate> kept;
    std::vector<double> times;
    for (const std::size_t i : order) {
        const double t = candidates[i].seconds;
        // times stays sorted, so the two neighbours of t are the only kept notes that need
        // checking. With a gap of 0.21 and notes at 1.0 and 1.5, 1.25 fits but 1.35 does not.
        const auto next = std::lower_bound(times.begin(), times.end(), t);
        const bool farFromNext = next == times.end() || *next - t >= minGap;
        const bool farFromPrevious = next == times.begin() || t - *(next - 1) >= minGap;
        if (!farFromNext || !farFromPrevious)
            continue;
        // The index is taken before the insertion, which may invalidate next, and keeps times and
        // kept in step.
        const auto at = next - times.begin();
        times.insert(next, t);
        kept.insert(kept.begin() + at, candidates[i]);
    }
    return kept;
}

double medianStrength(const SongAnalysis& analysis)
{
    std::vector<double> strengths;
    for (const SongAnalysis::Onset& onset : analysis.onsets)
        strengths.push_back(onset.strength);
    if (strengths.empty())
        return 0.0;
    // A partial sort is enough to put the middle value in place. For an even count it is the upper
    // of the two: 3 for strengths 1, 2, 3, 4.
    std::nth_element(strengths.begin(), strengths.begin() + static_cast<std::ptrdiff_t>(strengths.size() / 2),
                     strengths.end());
    return strengths[strengths.size() / 2];
}

double chordFloor(const std::vector<Candidate>& kept)
{
    std::vector<double> strengths;
    for (const Candidate& candidate : kept)
        if (candidate.level == 0)
            strengths.push_back(candidate.strength);
    if (strengths.empty())
        return 0.0;
    std::sort(strengths.begin(), strengths.end(), std::greater<>());
    // The count is rounded down: 30 beats give 4.5, so the fourth strongest sets the floor. Below
    // 7 beats it is 0, and a floor above the strongest beat rules chords out.
    const auto count = static_cast<std::size_t>(kChordShare * static_cast<double>(strengths.size()));
    return count == 0 ? strengths.front() + 1.0 : strengths[count - 1];
}

// Hands the zones out: each note takes the next zone of a sweep across the four that has been
// free for long enough; a chord takes two such zones.
class ZoneDealer {
public:
    // The sweep goes on from call to call, and zones that are not free are passed over. Eight
    // tries cover the six places of the sweep, so each zone is looked at. The result may still be
    // shorter than count, even empty, when too few zones are free. Calls must come in time order.
    std::vector<int> deal(int arrivalFrame, int count)
    {
        std::vector<int> zones;
        for (int tried = 0; tried < 2 * ttj::kZoneCount && static_cast<int>(zones.size()) < count; ++tried) {
            const int zone = kSweep[position % kSweep.size()];
            ++position;
            const bool free = arrivalFrame - lastArrival[static_cast<std::size_t>(zone)] >= ttj::kMinSameZoneFrames;
            // Zones 2 and 3 occur twice in the sweep, so a chord must be kept from taking one of
            // them twice.
            if (free && std::find(zones.begin(), zones.end(), zone) == zones.end())
                zones.push_back(zone);
        }
        for (const int zone : zones)
            lastArrival[static_cast<std::size_t>(zone)] = arrivalFrame;
        std::sort(zones.begin(), zones.end());
        return zones;
    }

private:
    static constexpr std::array<int, 6> kSweep{1, 2, 3, 4, 3, 2};
    static_assert(ttj::kZoneCount == 4, "the sweep covers four zones");
    std::size_t position = 0;
    // Indexed by zone number, leaving entry 0 unused. The far past as a start makes each zone free
    // for the first note.
    std::array<int, ttj::kZoneCount + 1> lastArrival{-1000000, -1000000, -1000000, -1000000, -1000000};
};

} // namespace

// Rounds to the nearest frame, then steps back by the time a note needs to arrive. The result is
// negative for a moment too early in the song to be reached.
int ChartMaker::frameCountAt(double seconds)
{
    return static_cast<int>(std::lround(seconds * 1000.0 / ttj::kFrameMs)) - ttj::kArrivalDelayFrames;
}

const char* ChartMaker::name(Difficulty difficulty)
{
    switch (difficulty) {
    case Difficulty::Easy: return "easy";
    case Difficulty::Normal: return "normal";
    case Difficulty::Hard: break;
    }
    return "hard";
}

std::vector<ChartMaker::Note> ChartMaker::make(const SongAnalysis& analysis, Difficulty difficulty)
{
    const Rules rules = rulesFor(difficulty);
    const double minStrength = rules.strengthShare * medianStrength(analysis);
    // One beat alone gives no beat length, so a grid needs at least two.
    const bool onGrid = analysis.clearBeat && analysis.beats.size() > 1;
    const std::vector<Candidate> kept =
        thin(onGrid ? snapToGrid(analysis, rules, minStrength) : unsnapped(analysis, minStrength), rules.minGapSeconds);
    // The huge value is a floor no strength reaches, which switches chords off.
    const double chords = difficulty == Difficulty::Hard && onGrid ? chordFloor(kept) : 1e300;

    std::vector<Note> notes;
    ZoneDealer dealer;
    // Starting this far back lets beat 0 be a chord: 0 - (-2) meets the minimum of 2.
    long lastChord = -kMinChordBeats;
    for (const Candidate& candidate : kept) {
        const int frameCount = frameCountAt(candidate.seconds);
        if (frameCount < 0)
            continue;
        const bool chord =
            candidate.level == 0 && candidate.strength >= chords && candidate.beat - lastChord >= kMinChordBeats;
        if (chord)
            lastChord = candidate.beat;
        // The dealer is given frame counts instead of arrival frames; both differ by a constant,
        // so the distances it compares are the same. If it returns no zone, the candidate gives no
        // note.
        for (const int zone : dealer.deal(frameCount, chord ? 2 : 1))
            notes.push_back({zone, frameCount, candidate.seconds});
    }
    return notes;
}

} // namespace chart
