#include "game/LevelScene.hpp"

#include "engine/world/WorldManager.hpp"
#include "game/Level.hpp"
#include "game/LevelCatalog.hpp"
#include "game/PlayResults.hpp"
#include "game/Referee.hpp"

namespace ttj {

LevelScene::LevelScene(int number) : levelNumber(number), levelFile(LevelCatalog::levelFile(number)) {}

LevelScene::LevelScene(std::string file) : levelNumber(0), levelFile(std::move(file)) {}

int LevelScene::load()
{
    createObjectList();
    // The last play's results are shown until the next level starts.
    PlayResults::clear();
    // Already current: everything the Level builds enters this scene's list.
    auto* level = new Level;
    addObject(level);
    // Not in the scene's list, which holds the level's own objects: unload deletes it.
    referee = new Referee(*level, levelNumber);
    level->loadFile(levelFile);
    return 0;
}

int LevelScene::unload()
{
    // Left by its end or by Escape: the play is over either way.
    if (referee != nullptr) {
        referee->finishPlay();
        zp::WorldManager::instance().scheduleDeletion(referee);
        referee = nullptr;
    }
    releaseObjects();
    return 0;
}

} // namespace ttj
