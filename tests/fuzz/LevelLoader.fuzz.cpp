// Feeds arbitrary bytes through the real level loader into a real Level in a started world.

#include "engine/display/ViewObject.hpp"
#include "engine/resources/Music.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "engine/world/WorldManager.hpp"
#include "game/Level.hpp"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace ttj;

namespace {

const std::string& inputFile()
{
    static const std::string name = "/tmp/zephrin-fuzz-level-" + std::to_string(getpid()) + ".txt";
    return name;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// What a loaded Level must satisfy, whatever the file said.
void checkInvariants(const Level& level)
{
    std::size_t scheduled = 0;
    for (const auto& [frameCount, zones] : level.getSchedule()) {
        check(!zones.empty()); // an entry exists only for a note read
        scheduled += zones.size();
    }
    check(level.getNoteCount() >= 0);
    check(scheduled == static_cast<std::size_t>(level.getNoteCount()));
    check(level.getNotesRemaining() == level.getNoteCount());
    check(level.getNotesHit() == 0 && level.getScore() == 0);
    check(level.getTotalView()->getValue() == level.getNoteCount());
    check(level.getRemainingView()->getValue() == level.getNotesRemaining());
    // An empty level is finished by the loader with its first end count, a full one is not.
    check(level.isFinished() == (level.getNoteCount() == 0));
    check(level.getEndCount() == (level.getNoteCount() == 0 ? 1 : 0));
    check(level.getSpawnedNotes() != nullptr && level.getSpawnedNotes()->isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream file(inputFile(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    zp::WorldManager& world = zp::WorldManager::instance();
    zp::ResourceManager& resources = zp::ResourceManager::instance();
    world.startUp();
    resources.startUp();

    auto* level = new Level; // owned by the world, like every object
    level->loadFile(inputFile());
    checkInvariants(*level);

    // A music line that named a playable file leaves it registered: drop it as a scene switch would.
    if (zp::Music* music = resources.findMusic(Level::kMusicLabel)) {
        music->sfmlMusic().stop();
        resources.removeMusic(Level::kMusicLabel);
    }
    check(resources.findMusic(Level::kMusicLabel) == nullptr);
    world.shutDown(); // destroys the Level, its HUD, zones, hands and player
    check(world.getUpdates().isEmpty() && world.getDeletions().isEmpty());
    resources.shutDown();
    return 0;
}
