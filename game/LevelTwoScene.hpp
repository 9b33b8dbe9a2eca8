#pragma once

#include "game/LevelScene.hpp"

namespace ttj {

// Level 2, played from "levels\level2.txt".
class LevelTwoScene final : public LevelScene {
public:
    static LevelTwoScene& instance();

private:
    LevelTwoScene();
};

} // namespace ttj
