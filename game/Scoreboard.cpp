/*
 * Keeps the running tallies of a play and works out accuracy and grade from them on request. The
 * possible points are not stored but computed from the counts, so an empty press lowers the
 * accuracy by raising the divisor while earning nothing.
 */
#include "game/Scoreboard.hpp"

#include <algorithm>
#include <array>
#include <numeric>

namespace ttj {

namespace {
constexpr int kPerfectTenths = 1000;

struct GradeFloor {
    char grade;
    int minTenths;
};
// From the best down; S is for a play without a point lost.
constexpr std::array<GradeFloor, 4> kGradeFloors = {{{'A', 900}, {'B', 800}, {'C', 700}, {'D', 0}}};
} // namespace

void Scoreboard::record(const Verdict& verdict)
{
    ++counts[static_cast<std::size_t>(verdict.judgement)];
    earned += ruleOf(verdict.judgement).points;
    if (verdict.judgement == Judgement::Miss) {
        currentCombo = 0;
        return;
    }
    ++currentCombo;
    longestCombo = std::max(longestCombo, currentCombo);
}

void Scoreboard::recordEmptyPress()
{
    ++empty;
    currentCombo = 0;
}

void Scoreboard::missUnjudged(int notes)
{
    // Zero or a negative number changes nothing. The combo and the earned points stay as they are;
    // only the possible points grow.
    if (notes > 0)
        counts[static_cast<std::size_t>(Judgement::Miss)] += notes;
}

int Scoreboard::count(Judgement judgement) const
{
    return counts[static_cast<std::size_t>(judgement)];
}

int Scoreboard::notesJudged() const
{
    return std::accumulate(counts.begin(), counts.end(), 0);
}

int Scoreboard::notesStruck() const
{
    return notesJudged() - count(Judgement::Miss);
}

long Scoreboard::possiblePoints() const
{
    return static_cast<long>(notesJudged() + empty) * kFullPoints;
}

int Scoreboard::accuracyTenths() const
{
    const long possible = possiblePoints();
    if (possible == 0)
        return kPerfectTenths;
    // Multiplied before dividing, to keep the tenths in whole numbers: 2 points of 3 give 2000 / 3
    // = 666, or 66.6 %.
    return static_cast<int>(earned * kPerfectTenths / possible);
}

char Scoreboard::grade() const
{
    // Also true while nothing is recorded, when both sides are 0.
    if (earned == possiblePoints())
        return 'S';
    const int tenths = accuracyTenths();
    // The first floor reached wins, so the table must stay in falling order: 899 fails A and gets
    // B.
    for (const GradeFloor& floor : kGradeFloors)
        if (tenths >= floor.minTenths)
            return floor.grade;
    return 'D';
}

} // namespace ttj
