/*
 * Times loading from disk: the game's seven sprites in one benchmark, a generated level of 1000
 * notes in the other. Both switch to the run folder first, because the file names are relative,
 * and both check a count in each pass, so that a failed load is reported instead of passing for a
 * fast one.
 */
#include "engine/resources/Music.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "engine/world/WorldManager.hpp"
#include "game/Level.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace ttj;

namespace {

// The start-up table's sprites, as the game loads them.
const std::vector<std::pair<std::string, std::string>> kGameSprites = {
    {"sprites\\LARGE-HAND-left.txt", "hand_left"}, {"sprites\\LARGE-HAND-right.txt", "hand_right"},
    {"sprites\\Single Head.txt", "player"},        {"sprites\\note_zone_1.txt", "note_zone_1"},
    {"sprites\\note_zone_2.txt", "note_zone_2"},   {"sprites\\note_zone_3.txt", "note_zone_3"},
    {"sprites\\note_zone_4.txt", "note_zone_4"},
};

void BM_LoadEverySpriteOfTheGame(benchmark::State& state)
{
    std::filesystem::current_path(ZEPHRIN_RUN_DIR);
    zp::ResourceManager& resources = zp::ResourceManager::instance();
    for (auto _ : state) {
        // Starting and shutting down the manager are part of the measured time; they let each pass
        // begin with no sprites loaded.
        resources.startUp();
        for (const auto& [file, label] : kGameSprites)
            resources.loadSprite(file, label);
        if (resources.getSpriteCount() != static_cast<int>(kGameSprites.size()))
            state.SkipWithError("a sprite of the game did not load");
        resources.shutDown();
    }
}
BENCHMARK(BM_LoadEverySpriteOfTheGame)->Unit(benchmark::kMicrosecond);

// 1000 notes over all four zones, two at a time now and then, with the game's own music.
std::filesystem::path writeLevelOf1000Notes()
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "zephrin-bench-level.txt";
    std::ofstream level(file);
    level << "level3.ogg\n";
    // Zones cycle from 1 to 4 and notes come in pairs 14 frames apart: notes 0 and 1 both get
    // frame 0, note 2 gets zone 3 at frame 14, and note 999 gets zone 4 at frame 6986.
    for (int note = 0; note < 1000; ++note)
        level << (note % 4 + 1) << ' ' << (note / 2) * 14 << '\n';
    return file;
}

void BM_LoadALevelOf1000Notes(benchmark::State& state)
{
    std::filesystem::current_path(ZEPHRIN_RUN_DIR);
    const std::filesystem::path file = writeLevelOf1000Notes();
    zp::WorldManager& world = zp::WorldManager::instance();
    zp::ResourceManager& resources = zp::ResourceManager::instance();
    world.startUp();
    resources.startUp();
    for (auto _ : state) {
        auto* level = new Level; // owned by the world, like every object
        level->loadFile(file.string());
        if (level->getNoteCount() != 1000)
            state.SkipWithError("the level did not read 1000 notes");
        // Clean-up is not timed. The music is removed and the world restarted so that levels and
        // notes do not pile up from pass to pass.
        state.PauseTiming();
        if (zp::Music* music = resources.findMusic("levelMusic")) {
            music->stop();
            resources.removeMusic("levelMusic");
        }
        world.shutDown();
        world.startUp();
        state.ResumeTiming();
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_LoadALevelOf1000Notes)->Unit(benchmark::kMicrosecond);

} // namespace
