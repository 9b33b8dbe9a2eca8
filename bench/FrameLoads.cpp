#include "bench/FrameLoads.hpp"

#include "engine/core/GameManager.hpp"
#include "engine/display/DisplayManager.hpp"
#include "engine/events/Event.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "engine/world/Object.hpp"
#include "engine/world/WorldManager.hpp"
#include "game/GameStartUp.hpp"
#include "game/LevelThreeScene.hpp"

#include <filesystem>
#include <fstream>

using namespace ttj;

namespace {

constexpr int kWorstCaseObjects = 1000;
constexpr const char* kWandererSprite = "wanderer";

// A small animated sprite, as a game's own would be.
void loadWandererSprite()
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "zephrin-bench-wanderer.txt";
    std::ofstream(file) << "2\n1\n1\n2\ncyan\no\nO\n";
    zp::ResourceManager::instance().loadSprite(file.string(), kWandererSprite);
    std::filesystem::remove(file);
}

// Moves diagonally and wraps around the grid, so it stays in view and keeps colliding.
class Wanderer : public zp::Object {
public:
    explicit Wanderer(int index)
    {
        setSolidity(zp::Solidity::Permeable);
        setSprite(kWandererSprite);
        setPosition({static_cast<float>(index % 80), static_cast<float>((index / 80) % 24)});
        setMotion({index % 2 == 0 ? 0.3f : -0.3f, index % 3 == 0 ? 0.2f : -0.2f});
    }
    int handleEvent(const zp::Event& event) override
    {
        if (event.getType() == "zp::step") {
            const zp::Vector at = getPosition();
            setPosition({wrap(at.x, 80.0f), wrap(at.y, 24.0f)});
        }
        return 0;
    }

private:
    static float wrap(float value, float size)
    {
        return value < 0.0f ? value + size : (value >= size ? value - size : value);
    }
};

// Every cell of the 80 x 24 grid, every frame, in all eight colours.
class GridFiller : public zp::Object {
public:
    GridFiller()
    {
        setSolidity(zp::Solidity::Intangible);
        setAltitude(0);
        setBox({{0.0f, 0.0f}, 80.0f, 24.0f});
    }
    int draw() override
    {
        zp::DisplayManager& display = zp::DisplayManager::instance();
        for (int row = 0; row < 24; ++row)
            for (int column = 0; column < 80; ++column)
                display.drawCh({static_cast<float>(column), static_cast<float>(row)},
                               static_cast<char>('!' + (row * 80 + column) % 90),
                               static_cast<zp::Color>((row + column) % 8));
        return 0;
    }
};

void prepareWorstCase()
{
    loadWandererSprite();
    new GridFiller;
    for (int i = 1; i < kWorstCaseObjects; ++i)
        new Wanderer(i);
}

} // namespace

bool isKnownLoad(const std::string& load)
{
    return load == "menu" || load == "level3" || load == "worst";
}

void prepareLoad(const std::string& load)
{
    if (load == "worst") {
        prepareWorstCase();
        return;
    }
    startGame();
    // Level 3 as the level select would open it: its notes fly, spawn on time and are missed.
    if (load == "level3")
        zp::GameManager::instance().switchToScene(LevelThreeScene::instance());
}
