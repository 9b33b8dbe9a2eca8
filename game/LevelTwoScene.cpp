#include "game/LevelTwoScene.hpp"

LevelTwoScene::LevelTwoScene() : LevelScene("levels\\level2.txt") {}

LevelTwoScene& LevelTwoScene::instance()
{
    static LevelTwoScene scene;
    return scene;
}
