/*
 * Creates the one level 2 scene on first request and keeps it.
 */
#include "game/LevelTwoScene.hpp"

namespace ttj {

LevelTwoScene::LevelTwoScene() : LevelScene(2) {}

LevelTwoScene& LevelTwoScene::instance()
{
    static LevelTwoScene scene;
    return scene;
}

} // namespace ttj
