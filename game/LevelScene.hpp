#pragma once

#include "engine/core/Scene.hpp"

#include <string>

namespace ttj {

// What the three level scenes share: each load builds a fresh Level and hands it the
// scene's level file; each unload has every level object deleted.
class LevelScene : public zp::Scene {
public:
    int load() override;
    int unload() override;

    const std::string& getLevelFile() const { return levelFile; }

protected:
    explicit LevelScene(std::string file);
    ~LevelScene() = default;

private:
    std::string levelFile;
};

} // namespace ttj
