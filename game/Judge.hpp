#pragma once

#include "game/Verdict.hpp"

namespace ttj {

// Judges a strike by the frame it came on, counted from the note's spawn, against the frame on
// which the note's beat is heard (kOnBeatFrame), with the windows of kJudgementRules.
class Judge {
public:
    // framesAfterSpawn: the note's moves when the strike was handled, the frame of the press.
    static Verdict judgeStrike(int framesAfterSpawn);
    static Verdict miss() { return Verdict{Judgement::Miss, StrikeTiming::OnBeat}; }
};

} // namespace ttj
