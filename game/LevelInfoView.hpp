#pragma once

#include "engine/display/Color.hpp"
#include "engine/world/Object.hpp"
#include "game/LevelCatalog.hpp"

#include <array>
#include <string>
#include <vector>

namespace ttj {

// Under each of the level select's buttons: the song's title, tempo and difficulty, the
// level's note count and the player's best, read once when the level select loads.
class LevelInfoView : public zp::Object {
public:
    struct Line {
        std::string text;
        zp::Color color;
    };

    LevelInfoView();

    int draw() override;

    // The rows under level n's button, top to bottom.
    const std::vector<Line>& linesOf(int level) const;

private:
    std::array<std::vector<Line>, LevelCatalog::kLevelCount> columns;
};

} // namespace ttj
