#include "bench/FrameLoads.hpp"

#include "engine/core/GameManager.hpp"
#include "engine/display/DisplayManager.hpp"
#include "engine/events/Event.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "engine/world/Object.hpp"
#include "engine/world/WorldManager.hpp"
#include "game/GameStartUp.hpp"
#include "game/LevelScene.hpp"
#include "game/LevelThreeScene.hpp"

#include <filesystem>
#include <fstream>
#include <string>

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

// A chord of 1000 notes for zone 1 every 200 frames: each flies as one heap of notes, all
// overlapping one another, until it leaves the world about 150 frames later.
constexpr int kChordNotes = 1000;
constexpr int kFirstChordFrame = 90;
constexpr int kChordSpacingFrames = 200;
constexpr int kChords = 5;

std::string writeChordLevel()
{
    std::string music;
    std::getline(std::ifstream("levels/level3.txt"), music);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "zephrin-bench-chord.txt";
    std::ofstream level(file);
    level << music << '\n';
    for (int chord = 0; chord < kChords; ++chord)
        for (int note = 0; note < kChordNotes; ++note)
            level << "1 " << kFirstChordFrame + chord * kChordSpacingFrames << '\n';
    return file.string();
}

class ChordScene final : public LevelScene {
public:
    explicit ChordScene(std::string file) : LevelScene(std::move(file)) {}
};

void prepareChord()
{
    startGame();
    static ChordScene scene(writeChordLevel());
    zp::GameManager::instance().switchToScene(scene);
}

// A player figure as large as the sprite loader takes, 1024 x 1024 cells: it stands centred on
// the bottom edge, so only the bottom rows of its middle columns are on screen.
constexpr int kBigSpriteSide = 1024;

void loadBigPlayerSprite()
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "zephrin-bench-big-player.txt";
    {
        std::ofstream sprite(file);
        sprite << "1\n" << kBigSpriteSide << '\n' << kBigSpriteSide << "\n0\nyellow\n";
        const std::string row(static_cast<std::size_t>(kBigSpriteSide), '@');
        for (int line = 0; line < kBigSpriteSide; ++line)
            sprite << row << '\n';
    }
    // Loaded before the game's own player sprite: the first match of a label wins.
    zp::ResourceManager::instance().loadSprite(file.string(), "player");
    std::filesystem::remove(file);
}

void prepareBigSprite()
{
    loadBigPlayerSprite();
    startGame();
    zp::GameManager::instance().switchToScene(LevelThreeScene::instance());
}

} // namespace

bool isKnownLoad(const std::string& load)
{
    return load == "menu" || load == "level3" || load == "worst" || load == "chord" || load == "big-sprite";
}

void prepareLoad(const std::string& load)
{
    if (load == "worst") {
        prepareWorstCase();
        return;
    }
    if (load == "chord") {
        prepareChord();
        return;
    }
    if (load == "big-sprite") {
        prepareBigSprite();
        return;
    }
    startGame();
    // Level 3 as the level select would open it: its notes fly, spawn on time and are missed.
    if (load == "level3")
        zp::GameManager::instance().switchToScene(LevelThreeScene::instance());
}
