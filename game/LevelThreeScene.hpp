#pragma once

#include "game/LevelScene.hpp"

namespace ttj {

// Level 3, played from "levels\level3.txt".
class LevelThreeScene final : public LevelScene {
public:
    static LevelThreeScene& instance();

private:
    LevelThreeScene();
};

} // namespace ttj
