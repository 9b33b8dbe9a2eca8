// Damaged and misplaced sound and music files, loaded through the ResourceManager as the game
// does: each is refused with its two log lines, nothing is stored, no file stays open.

#include "engine/resources/Music.hpp"
#include "engine/resources/Sound.hpp"
#include "support/Unprivileged.hpp"
#include "tests/engine/resources/ResourceFixture.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace zp::test {
namespace {

constexpr const char* kName = "sounds\\bad.ogg";
constexpr const char* kPath = "sounds/bad.ogg";

// Bytes that begin like no audio format and go on as noise.
std::string junk(std::size_t size)
{
    std::string bytes(size, '\0');
    unsigned state = 99;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    bytes[0] = 'Z';
    return bytes;
}

// The first bytes of a real file of each format: headers that promise more than follows.
std::string truncatedTone(const char* extension, std::size_t keep)
{
    const std::string whole = std::string("sounds/whole.") + extension;
    ResourceFixture::writeTone(whole, 500);
    std::ifstream in(whole, std::ios::binary);
    std::string bytes(keep, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(keep));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    std::filesystem::remove(whole);
    return bytes;
}

struct Case {
    const char* name;
    std::function<void()> make; // puts something at sounds/bad.ogg
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const std::vector<Case> kCases = {
    {"binary junk", [] { ResourceFixture::writeFile(kPath, junk(4096)); }},
    {"a hundred megabytes of junk",
     [] {
         ResourceFixture::writeFile(kPath, junk(4096));
         std::filesystem::resize_file(kPath, 100u * 1000u * 1000u);
     }},
    {"a line of a million characters", [] { ResourceFixture::writeFile(kPath, std::string(1000000, 'x') + "\n"); }},
    {"NUL bytes", [] { ResourceFixture::writeFile(kPath, std::string(4096, '\0')); }},
    {"bytes that are not UTF-8", [] { ResourceFixture::writeFile(kPath, "\xff\xfe\xc3\x28\xa0\xe9"s + junk(512)); }},
    {"a sprite file", [] { ResourceFixture::writeFile(kPath, "1\n3\n1\n1\nred\nabc\n"); }},
    {"a level file", [] { ResourceFixture::writeFile(kPath, "level1.ogg\n1 100\n4 100\n"); }},
    {"an Ogg header cut short", [] { ResourceFixture::writeFile(kPath, truncatedTone("ogg", 40)); }},
    {"a WAV header cut short", [] { ResourceFixture::writeFile(kPath, truncatedTone("wav", 30)); }},
    {"a folder", [] { std::filesystem::create_directories(kPath); }},
    {"a pipe",
     [] {
         std::filesystem::create_directories("sounds");
         ASSERT_EQ(mkfifo(kPath, 0600), 0);
     }},
};

class AudioFileHostile : public ResourceFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(AudioFileHostile, MusicIsRefusedWithItsLogLinesAndNothingStored)
{
    std::filesystem::create_directories("sounds");
    GetParam().make();
    const int filesOpen = openFileCount();
    ResourceManager& resources = ResourceManager::instance();
    const int before = resources.getMusicCount();

    EXPECT_EQ(resources.loadMusic(kName, "levelMusic"), -1);

    EXPECT_EQ(logMessages(), (std::vector<std::string>{
                                 "zp::Music::loadMusic(): Error: Could not open file 'sounds\\bad.ogg'",
                                 "zp::ResourceManager::loadMusic(): Unable to load from file",
                             }));
    EXPECT_EQ(resources.getMusicCount(), before);
    EXPECT_EQ(resources.findMusic("levelMusic"), nullptr);
    EXPECT_EQ(openFileCount(), filesOpen);
}

TEST_P(AudioFileHostile, SoundIsRefusedWithItsLogLinesAndNothingStored)
{
    std::filesystem::create_directories("sounds");
    GetParam().make();
    const int filesOpen = openFileCount();
    ResourceManager& resources = ResourceManager::instance();
    const int before = resources.getSoundCount();

    EXPECT_EQ(resources.loadSound(kName, "menu_change_selection"), -1);

    EXPECT_EQ(logMessages(), (std::vector<std::string>{
                                 "zp::Sound::loadSound(): Error: Could not open file 'sounds\\bad.ogg'",
                                 "zp::ResourceManager::loadSound(): Unable to load from file",
                             }));
    EXPECT_EQ(resources.getSoundCount(), before);
    EXPECT_EQ(resources.findSound("menu_change_selection"), nullptr);
    EXPECT_EQ(openFileCount(), filesOpen);
}

INSTANTIATE_TEST_SUITE_P(Files, AudioFileHostile, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& testInfo) {
                             return "Case" + std::to_string(testInfo.index);
                         });

class AudioFileUnreadable : public ResourceFixture {};

// Root opens every file whatever its mode: the loads run as "nobody".
TEST_F(AudioFileUnreadable, SoundAndMusicWithoutReadPermissionAreRefused)
{
    writeTone("sounds/locked.wav", 200);
    ASSERT_EQ(chmod("sounds/locked.wav", 0), 0);
    testsupport::letOthersSearch(folder);
    testsupport::letOthersSearch("sounds");
    const int result = testsupport::runUnprivileged([] {
        if (access("sounds/locked.wav", R_OK) == 0)
            return 3;
        ResourceManager& resources = ResourceManager::instance();
        const bool refused = resources.loadSound("sounds\\locked.wav", "sound") == -1 &&
                             resources.loadMusic("sounds\\locked.wav", "levelMusic") == -1 &&
                             resources.findSound("sound") == nullptr && resources.findMusic("levelMusic") == nullptr;
        return refused ? 0 : 1;
    });
    ASSERT_NE(result, testsupport::kCouldNotDropRoot);
    ASSERT_NE(result, 3) << "the file is readable without read permission";
    EXPECT_EQ(result, 0);
    EXPECT_EQ(logMessages(), (std::vector<std::string>{
                                 "zp::Sound::loadSound(): Error: Could not open file 'sounds\\locked.wav'",
                                 "zp::ResourceManager::loadSound(): Unable to load from file",
                                 "zp::Music::loadMusic(): Error: Could not open file 'sounds\\locked.wav'",
                                 "zp::ResourceManager::loadMusic(): Unable to load from file",
                             }));
}

} // namespace
} // namespace zp::test
