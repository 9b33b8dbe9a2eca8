#pragma once

#include "game/Judgement.hpp"
#include "game/Verdict.hpp"

#include <array>

namespace ttj {

// The tally of one play: notes per judgement, presses that struck nothing, the combo and the
// accuracy. Every note judged and every empty press may earn kFullPoints; accuracy is the
// share of those points earned, so presses that strike nothing pull it down.
class Scoreboard {
public:
    void record(const Verdict& verdict);
    void recordEmptyPress();
    // The notes never judged (still in flight, or never spawned, when the level is left)
    // count as missed, so leaving early cannot keep a good accuracy.
    void missUnjudged(int notes);

    int count(Judgement judgement) const;
    int emptyPresses() const { return empty; }
    int notesJudged() const;
    int notesStruck() const;
    int combo() const { return currentCombo; }
    int maxCombo() const { return longestCombo; }
    long earnedPoints() const { return earned; }
    long possiblePoints() const;
    // Accuracy in tenths of a percent, rounded down (so 100.0 means no point lost); 1000 while
    // there is nothing to judge yet.
    int accuracyTenths() const;
    // S only for 100 %, then A, B, C from 90, 80, 70 %, else D.
    char grade() const;

private:
    std::array<int, kJudgementCount> counts{};
    int empty = 0;
    int currentCombo = 0;
    int longestCombo = 0;
    long earned = 0;
};

} // namespace ttj
