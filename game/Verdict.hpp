#pragma once

#include "game/Judgement.hpp"

namespace ttj {

// The judgement of one note, and for a strike off its beat which side it fell on.
struct Verdict {
    Judgement judgement = Judgement::Miss;
    StrikeTiming timing = StrikeTiming::OnBeat;

    bool operator==(const Verdict& other) const { return judgement == other.judgement && timing == other.timing; }
    bool operator!=(const Verdict& other) const { return !(*this == other); }
};

} // namespace ttj
