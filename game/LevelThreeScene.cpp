#include "game/LevelThreeScene.hpp"

namespace ttj {

LevelThreeScene::LevelThreeScene() : LevelScene("levels\\level3.txt") {}

LevelThreeScene& LevelThreeScene::instance()
{
    static LevelThreeScene scene;
    return scene;
}

} // namespace ttj
