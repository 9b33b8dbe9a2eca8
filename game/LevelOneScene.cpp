#include "game/LevelOneScene.hpp"

namespace ttj {

LevelOneScene::LevelOneScene() : LevelScene("levels\\level1.txt") {}

LevelOneScene& LevelOneScene::instance()
{
    static LevelOneScene scene;
    return scene;
}

} // namespace ttj
