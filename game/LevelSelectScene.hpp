#pragma once

#include "game/SelectionScene.hpp"

namespace ttj {

// The level select: a heading and one button per level. It has no way back: Escape does
// nothing here.
class LevelSelectScene final : public SelectionScene {
public:
    static constexpr const char* kHeading = "Select Level";

    static LevelSelectScene& instance();

    // Handler, heading, then the buttons of levels 1 (selected), 2 and 3.
    int load() override;

private:
    LevelSelectScene();
};

} // namespace ttj
