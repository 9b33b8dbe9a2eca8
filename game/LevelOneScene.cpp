/*
 * Binds level number 1 to one shared scene, built on first use.
 */
#include "game/LevelOneScene.hpp"

namespace ttj {

LevelOneScene::LevelOneScene() : LevelScene(1) {}

LevelOneScene& LevelOneScene::instance()
{
    static LevelOneScene scene;
    return scene;
}

} // namespace ttj
