/*
 * Loads sounds through Sound::loadSound() and checks that a bad file logs one error and leaves no
 * SFML sound, while a good one comes out stopped and at its full length. The playback tests then
 * start a loaded sound with looping off and wait for it to stop by itself. That wait needs an
 * audio engine that moves on, so they ask audioAdvances() first and skip the rest when it is
 * false.
 */
#include "engine/resources/Sound.hpp"

#include "tests/engine/resources/ResourceFixture.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zp::test {
namespace {

using Status = sf::SoundSource::Status;

// The fixture has made the ResourceManager, so the audio backend is chosen before any Sound.
class SoundTest : public ResourceFixture {};

// One bad input for loadSound(). The field make is a plain function pointer, so the lambdas in the
// table cannot capture.
struct Unloadable {
    const char* what;
    void (*make)(); // writes what sits at "sounds/bad.wav"
};

const std::vector<Unloadable> kUnloadable = {
    {"missing file", [] {}},
    {"sprite text file", [] { ResourceFixture::writeFile("sounds/bad.wav", "1\n1\n1\n1\nred\n.\n"); }},
    {"empty file", [] { ResourceFixture::writeFile("sounds/bad.wav", ""); }},
    {"folder", [] { std::filesystem::create_directories("sounds/bad.wav"); }},
    {"pipe", [] { ASSERT_EQ(mkfifo("sounds/bad.wav", 0600), 0); }},
    {"wave header cut short", [] { ResourceFixture::writeFile("sounds/bad.wav", "RIFF\x24\x08\0\0WAVEfmt "); }},
};

TEST_F(SoundTest, UnloadableFileLogsAndLeavesNoSfmlSound)
{
    for (const Unloadable& bad : kUnloadable) {
        // Without this, the folder made by one row would still sit at bad.wav in the next, and
        // mkfifo() fails on an existing path.
        std::filesystem::remove_all("sounds");
        std::filesystem::create_directories("sounds");
        bad.make();
        // Restarted for each row, so that the check below sees this row's message alone.
        ASSERT_EQ(LogManager::instance().startUp(), 0);
        Sound sound;

        EXPECT_EQ(sound.loadSound("sounds\\bad.wav"), -1) << bad.what;

        EXPECT_EQ(logMessages(),
                  std::vector<std::string>{"zp::Sound::loadSound(): Error: Could not open file 'sounds\\bad.wav'"})
            << bad.what;
        EXPECT_EQ(sound.sfmlSound(), nullptr) << bad.what;
        sound.playOnce(); // silent, and harmless
    }
}

TEST_F(SoundTest, LoadsWaveAndOggFilesWhole)
{
    for (const char* name : {"tick.wav", "tick.ogg"}) {
        writeTone(std::string("sounds/") + name, 250);
        Sound sound;
        ASSERT_EQ(sound.loadSound(std::string("sounds\\") + name), 0) << name;
        ASSERT_NE(sound.sfmlSound(), nullptr) << name;
        EXPECT_EQ(durationMs(*sound.sfmlSound()), 250) << name;
        EXPECT_EQ(sound.sfmlSound()->getStatus(), Status::Stopped) << name;
    }
    EXPECT_TRUE(logMessages().empty());
}

// What the menus do: looping off, then play. The sound must end by itself.
TEST_F(SoundTest, PlayedWithLoopingOffPlaysOnceAndStops)
{
    writeTone("sounds/choose.wav", 300);
    Sound sound;
    ASSERT_EQ(sound.loadSound("sounds\\choose.wav"), 0);
    sf::Sound& sfml = *sound.sfmlSound();
    setLooping(sfml, false);
    sfml.play();

    EXPECT_EQ(sfml.getStatus(), Status::Playing);
    if (!audioAdvances())
        GTEST_SKIP() << "no audio engine: a started sound never ends";
    EXPECT_TRUE(waitForStatus(sfml, Status::Stopped));
}

TEST_F(SoundTest, PlayOnceSwitchesLoopingOff)
{
    writeTone("sounds/move.wav", 300);
    Sound sound;
    ASSERT_EQ(sound.loadSound("sounds\\move.wav"), 0);
    sf::Sound& sfml = *sound.sfmlSound();
    // Switched on first: an SFML sound starts with looping off, so the check after playOnce()
    // would otherwise pass without any work done.
    setLooping(sfml, true);

    sound.playOnce();

    EXPECT_FALSE(isLooping(sfml));
    EXPECT_EQ(sfml.getStatus(), Status::Playing);
    if (!audioAdvances())
        GTEST_SKIP() << "no audio engine: a started sound never ends";
    EXPECT_TRUE(waitForStatus(sfml, Status::Stopped));
}

} // namespace
} // namespace zp::test
