/*
 * Drives single Music objects directly, without the manager's table, through loading, playing
 * once, stopping and loading again. Tones of known length are written to disk, and the duration
 * SFML reports then tells which file is open. Status checks right after a call hold on any
 * machine, while checks that a piece ends need audio that advances and are skipped otherwise. The
 * log is compared too, since a failed load must leave exactly one line.
 */
#include "engine/resources/Music.hpp"

#include "tests/engine/resources/ResourceFixture.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zp::test {
namespace {

using Status = sf::SoundSource::Status;

int musicDurationMs(Music& music)
{
    return music.sfmlMusic().getDuration().asMilliseconds();
}

// The fixture has made the ResourceManager, so the audio backend is chosen before any Music.
class MusicTest : public ResourceFixture {};

TEST_F(MusicTest, UnloadableFileLogsItsName)
{
    // The makers capture nothing, so they convert to plain function pointers. Each runs only in
    // its own turn of the loop.
    const std::vector<std::pair<const char*, void (*)()>> unloadable = {
        {"missing file", [] {}},
        {"level text file", [] { writeFile("sounds/bad.ogg", "sounds\\level1.ogg\n90 1\n120 2\n"); }},
        {"empty file", [] { writeFile("sounds/bad.ogg", ""); }},
        {"folder", [] { std::filesystem::create_directories("sounds/bad.ogg"); }},
        {"pipe", [] { ASSERT_EQ(mkfifo("sounds/bad.ogg", 0600), 0); }},
    };
    for (const auto& [what, make] : unloadable) {
        // bad.ogg may be a folder or a pipe from the turn before, so the whole directory is
        // removed and made anew.
        std::filesystem::remove_all("sounds");
        std::filesystem::create_directories("sounds");
        make();
        // Starts the log afresh, because the check below expects this turn's line alone.
        ASSERT_EQ(LogManager::instance().startUp(), 0);
        Music music;

        EXPECT_EQ(music.loadMusic("sounds\\bad.ogg"), -1) << what;

        // One line only: the second line seen in manager loads comes from ResourceManager, which
        // takes no part here.
        EXPECT_EQ(logMessages(),
                  std::vector<std::string>{"zp::Music::loadMusic(): Error: Could not open file 'sounds\\bad.ogg'"})
            << what;
    }
}

TEST_F(MusicTest, ShortPieceWithLoopingOffEndsByItself)
{
    writeTone("sounds/short.ogg", 300);
    Music music;
    ASSERT_EQ(music.loadMusic("sounds\\short.ogg"), 0);
    EXPECT_EQ(musicDurationMs(music), 300);
    EXPECT_EQ(music.sfmlMusic().getStatus(), Status::Stopped);

    music.playOnce();

    EXPECT_EQ(music.sfmlMusic().getStatus(), Status::Playing);
    if (!audioAdvances())
        GTEST_SKIP() << "no audio engine: started music never ends";
    // A looping piece would never reach Stopped, and the wait would give up after its default ten
    // seconds.
    EXPECT_TRUE(waitForStatus(music.sfmlMusic(), Status::Stopped));
    EXPECT_TRUE(logMessages().empty());
}

TEST_F(MusicTest, ReopenedMusicPlaysTheSecondFile)
{
    writeTone("sounds/level1.ogg", 5000);
    writeTone("sounds/level2.wav", 400);
    Music music;
    ASSERT_EQ(music.loadMusic("sounds\\level1.ogg"), 0);
    music.playOnce();
    ASSERT_EQ(music.sfmlMusic().getStatus(), Status::Playing);
    music.stop();
    EXPECT_EQ(music.sfmlMusic().getStatus(), Status::Stopped);

    // Loads into the same object, so the duration must change from 5000 to 400 ms.
    ASSERT_EQ(music.loadMusic("sounds\\level2.wav"), 0);
    EXPECT_EQ(musicDurationMs(music), 400);
    music.playOnce();

    EXPECT_EQ(music.sfmlMusic().getStatus(), Status::Playing);
    if (!audioAdvances())
        GTEST_SKIP() << "no audio engine: started music never ends";
    // The five-second first file would still be playing: ending early shows the second one plays.
    EXPECT_TRUE(waitForStatus(music.sfmlMusic(), Status::Stopped, std::chrono::milliseconds(4000)));
}

TEST_F(MusicTest, NewMusicIsEmpty)
{
    Music music;
    EXPECT_EQ(music.getLabel(), "");
    EXPECT_EQ(musicDurationMs(music), 0);
    music.playOnce(); // nothing opened: must not crash or hang
    music.stop();
    EXPECT_EQ(music.sfmlMusic().getStatus(), Status::Stopped);
}

} // namespace
} // namespace zp::test
