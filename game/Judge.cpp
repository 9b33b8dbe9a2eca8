#include "game/Judge.hpp"

#include "game/NoteTiming.hpp"

#include <cstdlib>

namespace ttj {

Verdict Judge::judgeStrike(int framesAfterSpawn)
{
    const int off = framesAfterSpawn - kOnBeatFrame;
    const int distance = std::abs(off);
    for (const JudgementRule& rule : kJudgementRules) {
        if (rule.judgement == Judgement::Miss || distance > rule.maxFramesOff)
            continue;
        if (rule.judgement == Judgement::Perfect)
            return Verdict{rule.judgement, StrikeTiming::OnBeat};
        return Verdict{rule.judgement, off < 0 ? StrikeTiming::Early : StrikeTiming::Late};
    }
    // Unreachable while Good takes any distance; a struck note is never a Miss.
    return Verdict{Judgement::Good, off < 0 ? StrikeTiming::Early : StrikeTiming::Late};
}

} // namespace ttj
