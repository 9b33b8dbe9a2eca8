#include "game/LevelThreeScene.hpp"

LevelThreeScene::LevelThreeScene() : LevelScene("levels\\level3.txt") {}

LevelThreeScene& LevelThreeScene::instance()
{
    static LevelThreeScene scene;
    return scene;
}
