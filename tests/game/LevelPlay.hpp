#pragma once

#include "GameTestWorld.hpp"

#include "engine/core/Scene.hpp"
#include "game/Level.hpp"
#include "game/LevelOneScene.hpp"
#include "game/MenuScene.hpp"

#include <string>
#include <vector>

namespace gametest {

// A level scene loaded from a fixture file before the first frame, so that the first step
// event is the Level's first, as when the level select loads it in a frame's input phase.
class LevelPlay : public GameTestWorld {
protected:
    void SetUp() override
    {
        GameTestWorld::SetUp();
        loadGameSprites(missingSprites);
    }

    ttj::Level& playLevelOne(const std::string& contents)
    {
        writeFile("levels\\level1.txt", contents);
        zp::GameManager::instance().switchToScene(ttj::LevelOneScene::instance());
        return currentLevel();
    }

    static ttj::Level& currentLevel()
    {
        const zp::ObjectList levels = zp::WorldManager::instance().objectsWithType("Level");
        EXPECT_EQ(levels.getCount(), 1);
        return *static_cast<ttj::Level*>(levels[0]);
    }

    // Runs frames until frame frames-since-load is the next to run.
    void runTo(int frame)
    {
        runFrames(frame - framesRun);
        framesRun = frame > framesRun ? frame : framesRun;
    }

    void advance(int frames) { runTo(framesRun + frames); }

    // The frame in whose input phase a note with this frame count stands on its zone's centre.
    static int overZone(int frameCount) { return frameCount + 90; }

    static bool inMenu() { return zp::GameManager::instance().getCurrentScene() == &ttj::MenuScene::instance(); }

    int framesRun = 0;
    // Sprites whose files a fixture leaves out, as if they had failed to load at start-up.
    std::vector<std::string> missingSprites;
};

} // namespace gametest
