#include "game/LevelOneScene.hpp"

LevelOneScene::LevelOneScene() : LevelScene("levels\\level1.txt") {}

LevelOneScene& LevelOneScene::instance()
{
    static LevelOneScene scene;
    return scene;
}
