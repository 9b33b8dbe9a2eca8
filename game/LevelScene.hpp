#pragma once

#include "engine/core/Scene.hpp"

#include <string>

namespace ttj {

class Referee;

// What the three level scenes share: each load builds a fresh Level and hands it the
// scene's level file, with a Referee to judge the play; each unload closes the play's result
// and has every level object deleted.
class LevelScene : public zp::Scene {
public:
    int load() override;
    int unload() override;

    const std::string& getLevelFile() const { return levelFile; }
    int getLevelNumber() const { return levelNumber; }
    // The current play's referee; none while the scene is not loaded.
    Referee* getReferee() const { return referee; }

protected:
    // One of the game's levels, by number.
    explicit LevelScene(int number);
    // Any level file; its plays keep no best score.
    explicit LevelScene(std::string file);
    ~LevelScene() = default;

private:
    int levelNumber;
    std::string levelFile;
    Referee* referee = nullptr;
};

} // namespace ttj
