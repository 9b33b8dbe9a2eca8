#pragma once

#include "engine/world/Object.hpp"
#include "game/LevelResult.hpp"

#include <string>
#include <vector>

namespace ttj {

// The last play's results on the main menu's free rows, under its buttons: the song, hits out
// of notes, the count of each judgement, empty presses, the longest combo, accuracy and grade.
class ResultsView : public zp::Object {
public:
    explicit ResultsView(LevelResult shown);

    int draw() override;

    // The rows drawn, top to bottom.
    std::vector<std::string> lines() const;

private:
    LevelResult result;
};

} // namespace ttj
