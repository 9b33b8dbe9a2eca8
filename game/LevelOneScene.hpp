#pragma once

#include "game/LevelScene.hpp"

namespace ttj {

// Level 1, played from "levels\level1.txt".
class LevelOneScene final : public LevelScene {
public:
    static LevelOneScene& instance();

private:
    LevelOneScene();
};

} // namespace ttj
