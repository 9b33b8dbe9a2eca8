/*
 * Binds level number 3 to one shared scene, built on first use.
 */
#include "game/LevelThreeScene.hpp"

namespace ttj {

LevelThreeScene::LevelThreeScene() : LevelScene(3) {}

LevelThreeScene& LevelThreeScene::instance()
{
    static LevelThreeScene scene;
    return scene;
}

} // namespace ttj
