#pragma once

#include "game/LevelScene.hpp"

// Level 1, played from "levels\level1.txt".
class LevelOneScene : public LevelScene {
public:
    static LevelOneScene& instance();

private:
    LevelOneScene();
};
