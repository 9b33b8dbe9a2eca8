#pragma once

#include "engine/display/Color.hpp"

#include <array>
#include <climits>
#include <cstddef>

namespace ttj {

// How well a note was played: struck on its beat, a little off, further off, or not at all.
enum class Judgement { Perfect, Great, Good, Miss };

// Which side of its beat a strike fell on; a Perfect is shown without one.
enum class StrikeTiming { OnBeat, Early, Late };

struct JudgementRule {
    Judgement judgement;
    // The furthest a strike may be from its beat, in whole frames either way.
    int maxFramesOff;
    // Accuracy points; a note is worth kFullPoints at best.
    int points;
    const char* word;
    zp::Color color;
};

inline constexpr int kFullPoints = 100;

// The judgement windows, nearest the beat first: a strike takes the first rule it fits. Good
// takes whatever else the zone's hit window lets through, and Miss is the note left unstruck.
inline constexpr std::array<JudgementRule, 4> kJudgementRules = {{
    {Judgement::Perfect, 1, kFullPoints, "Perfect", zp::Color::Cyan},
    {Judgement::Great, 2, 80, "Great", zp::Color::Green},
    {Judgement::Good, INT_MAX, 50, "Good", zp::Color::Yellow},
    {Judgement::Miss, -1, 0, "Miss", zp::Color::Red},
}};

inline constexpr std::size_t kJudgementCount = kJudgementRules.size();

inline constexpr const JudgementRule& ruleOf(Judgement judgement)
{
    return kJudgementRules[static_cast<std::size_t>(judgement)];
}

} // namespace ttj
