#include "game/LevelTwoScene.hpp"

namespace ttj {

LevelTwoScene::LevelTwoScene() : LevelScene("levels\\level2.txt") {}

LevelTwoScene& LevelTwoScene::instance()
{
    static LevelTwoScene scene;
    return scene;
}

} // namespace ttj
