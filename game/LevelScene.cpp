#include "game/LevelScene.hpp"

#include "game/Level.hpp"

namespace ttj {

LevelScene::LevelScene(std::string file) : levelFile(std::move(file)) {}

int LevelScene::load()
{
    createObjectList();
    // Already current: everything the Level builds enters this scene's list.
    auto* level = new Level;
    addObject(level);
    level->loadFile(levelFile);
    return 0;
}

int LevelScene::unload()
{
    releaseObjects();
    return 0;
}

} // namespace ttj
