#pragma once

// A small world for the game's in-process tests: a scratch working folder with the engine's
// log, world and resources started (no window), fixture data files, a scripted frame clock
// so frames run without sleeping, and the log read back without its time stamps.

#include "engine/core/DataPath.hpp"
#include "engine/core/EngineConstants.hpp"
#include "engine/core/FrameClock.hpp"
#include "engine/core/GameManager.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/core/Scene.hpp"
#include "engine/display/DisplayManager.hpp"
#include "engine/events/EventKeyboard.hpp"
#include "engine/input/InputManager.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "engine/world/Object.hpp"
#include "engine/world/WorldManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace gametest {

// A scene that only keeps a list of the objects made while it is current.
class ListedScene final : public zp::Scene {
public:
    int load() override
    {
        createObjectList();
        return 0;
    }
    int unload() override
    {
        releaseObjects();
        return 0;
    }
};

// Time moves one frame per reading pair and sleeping takes no time.
class ScriptedClock : public zp::FrameClock {
public:
    std::int64_t nowMicroseconds() override { return now += 1000; }
    void sleepMilliseconds(int) override {}

private:
    std::int64_t now = 0;
};

// The log's "hh:mm:ss.mmm | " prefix.
inline constexpr std::size_t kTimeStampWidth = 15;

// name as the game writes it, with backslashes.
inline void writeFile(const std::string& name, const std::string& contents)
{
    const std::filesystem::path path = zp::dataPath(name);
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << contents;
}

// A mono 16-bit WAV of a quiet square wave, long enough to be playing while a test looks.
inline void writeWav(const std::string& name, int milliseconds = 1000)
{
    constexpr std::uint32_t kRate = 22050;
    const std::uint32_t samples = kRate * static_cast<std::uint32_t>(milliseconds) / 1000;
    const std::uint32_t dataBytes = samples * 2;
    std::string bytes;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto put16 = [&](std::uint16_t v) {
        for (int i = 0; i < 2; ++i)
            bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    bytes += "RIFF";
    put32(36 + dataBytes);
    bytes += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    bytes += "data";
    put32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(static_cast<std::uint16_t>((i / 50) % 2 ? 2000 : -2000));
    writeFile(name, bytes);
}

// A one-frame sprite file of width x height cells of ch.
inline std::string spriteText(int width, int height, const std::string& color, char ch = '#')
{
    std::string text = "1\n" + std::to_string(width) + "\n" + std::to_string(height) + "\n0\n" + color + "\n";
    for (int row = 0; row < height; ++row)
        text += std::string(static_cast<std::size_t>(width), ch) + "\n";
    return text;
}

// Fixture sizes: zones of one cell, hands 4 rows high, the player 2 rows high.
inline constexpr int kZoneSpriteSize = 1;
inline constexpr int kHandSpriteHeight = 4;
inline constexpr int kPlayerSpriteHeight = 2;

class GameTestWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/game-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        // Best scores go to the scratch folder, never to the user's own data.
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        zp::LogManager::instance().startUp();
        zp::WorldManager::instance().startUp();
        zp::ResourceManager::instance().startUp();
        zp::GameManager::instance().setFrameClock(clock);
        zp::GameManager::instance().setFrameObserver([this](const zp::FrameTiming&) {
            if (--framesLeft <= 0)
                zp::GameManager::instance().setGameOver(true);
        });
    }

    void TearDown() override
    {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The seven sprites of the game, as small fixture files, loaded under their labels.
    void loadGameSprites(const std::vector<std::string>& except = {})
    {
        struct Entry {
            const char* label;
            const char* file;
            std::string text;
        };
        const std::vector<Entry> entries = {
            {"hand_left", "sprites\\hand-left.txt", spriteText(3, kHandSpriteHeight, "white", 'L')},
            {"hand_right", "sprites\\hand-right.txt", spriteText(3, kHandSpriteHeight, "white", 'R')},
            {"player", "sprites\\player.txt", spriteText(2, kPlayerSpriteHeight, "yellow", 'P')},
            {"note_zone_1", "sprites\\zone1.txt", spriteText(kZoneSpriteSize, kZoneSpriteSize, "green")},
            {"note_zone_2", "sprites\\zone2.txt", spriteText(kZoneSpriteSize, kZoneSpriteSize, "blue")},
            {"note_zone_3", "sprites\\zone3.txt", spriteText(kZoneSpriteSize, kZoneSpriteSize, "yellow")},
            {"note_zone_4", "sprites\\zone4.txt", spriteText(kZoneSpriteSize, kZoneSpriteSize, "magenta")},
        };
        for (const Entry& entry : entries) {
            if (std::find(except.begin(), except.end(), entry.label) != except.end())
                continue;
            writeFile(entry.file, entry.text);
            zp::ResourceManager::instance().loadSprite(entry.file, entry.label);
        }
    }

    void loadMenuSounds()
    {
        writeWav("sounds\\navigate.wav");
        writeWav("sounds\\select.wav");
        zp::ResourceManager::instance().loadSound("sounds\\navigate.wav", "menu_change_selection");
        zp::ResourceManager::instance().loadSound("sounds\\select.wav", "menu_activate_selection");
    }

    // Runs n whole frames of the game loop.
    void runFrames(int n)
    {
        if (n <= 0)
            return;
        framesLeft = n;
        zp::GameManager& game = zp::GameManager::instance();
        game.setGameOver(false);
        game.run();
        game.setGameOver(false);
    }

    // A key going down in the input phase of the next frame, as the input manager delivers it.
    static void press(zp::Key key)
    {
        zp::WorldManager::instance().broadcast(zp::EventKeyboard(key, zp::KeyAction::Pressed));
        zp::InputManager::instance().recordPress(key);
    }

    static void release(zp::Key key)
    {
        zp::WorldManager::instance().broadcast(zp::EventKeyboard(key, zp::KeyAction::Released));
        zp::InputManager::instance().recordRelease(key);
    }

    // Every line of the log so far, without its time stamp.
    static std::vector<std::string> logLines()
    {
        std::ifstream in(zp::kLogFileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.size() >= kTimeStampWidth ? line.substr(kTimeStampWidth) : line);
        return lines;
    }

    static int countLines(const std::string& text)
    {
        const std::vector<std::string> lines = logLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }

    static std::vector<std::string> linesStartingWith(const std::string& prefix)
    {
        std::vector<std::string> found;
        for (const std::string& line : logLines())
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line);
        return found;
    }

    // The characters drawn on one row during the next frame, left to right (of two drawn at
    // the same place, the later one, as on screen).
    std::string drawnRow(float row)
    {
        std::map<float, char> cells;
        zp::DisplayManager::instance().setDrawListener([&](zp::Vector at, char ch, zp::Color) {
            if (at.y == row)
                cells[at.x] = ch;
        });
        runFrames(1);
        zp::DisplayManager::instance().setDrawListener(nullptr);
        std::string text;
        for (const auto& cell : cells)
            text.push_back(cell.second);
        return text;
    }

    static int countOfType(const std::string& type)
    {
        return zp::WorldManager::instance().objectsWithType(type).getCount();
    }

    std::filesystem::path folder;
    std::filesystem::path previous;
    ScriptedClock clock;
    int framesLeft = 0;
};

// An invisible object that counts the events it receives, by type name.
class EventProbe : public zp::Object {
public:
    EventProbe()
    {
        setSolidity(zp::Solidity::Intangible);
        setType("EventProbe");
    }

    int handleEvent(const zp::Event& event) override
    {
        received.push_back(event.getType());
        return 0;
    }

    int count(const char* wanted) const
    {
        return static_cast<int>(std::count(received.begin(), received.end(), wanted));
    }

    std::vector<std::string> received;
};

} // namespace gametest
