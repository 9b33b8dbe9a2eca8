/*
 * Writes small level files, loads them with Level::loadFile() and checks what the Level then
 * holds: note counts, the schedule keyed by frame count, the two counter views and the finished
 * state. The log is part of the result, since skipped lines and missing music show up there rather
 * than as a return value. Most tests go through loadLevel(), which writes the file first and then
 * loads it into a new Level. No frame is run here, so the checks see the state directly after the
 * load.
 */
#include "GameTestWorld.hpp"

#include "engine/display/ViewObject.hpp"
#include "game/Level.hpp"

#include <vector>

using namespace ttj;

namespace {

using gametest::writeFile;

class LevelFile : public gametest::GameTestWorld {
protected:
    // A Level outside any scene, as the loader sees it.
    Level& loadLevel(const std::string& contents)
    {
        writeFile(kFile, contents);
        // Each call builds a new Level, so notes from an earlier load cannot add to the counts;
        // the member then points at the newest one.
        level = new Level;
        level->loadFile(kFile);
        return *level;
    }

    // Gives the zones scheduled for one frame count in stored order. A frame count without an
    // entry gives an empty vector, so a wrong key fails as a plain comparison instead of
    // dereferencing end().
    static std::vector<int> zonesDue(const Level& loaded, int frameCount)
    {
        const auto entry = loaded.getSchedule().find(frameCount);
        return entry == loaded.getSchedule().end() ? std::vector<int>{} : entry->second;
    }

    static constexpr const char* kFile = "levels\\level1.txt";
    Level* level = nullptr;
};

TEST_F(LevelFile, FillsScheduleInFileOrderAndSetsTotals)
{
    const Level& loaded = loadLevel("song.ogg\n1 100\n4 100\n3 240\n1 100\n");
    EXPECT_EQ(loaded.getNoteCount(), 4);
    EXPECT_EQ(loaded.getNotesRemaining(), 4);
    // The lines for frame 100 are first, second and fourth in the file, so their zones must come
    // out as 1, 4, 1: neither sorted nor with the duplicate dropped.
    EXPECT_EQ(zonesDue(loaded, 100), (std::vector<int>{1, 4, 1})); // identical lines give identical notes
    EXPECT_EQ(zonesDue(loaded, 240), (std::vector<int>{3}));
    // Four notes share two keys, 100 and 240, so the schedule's size counts distinct frame counts
    // and not notes.
    EXPECT_EQ(loaded.getSchedule().size(), 2u);
    EXPECT_EQ(loaded.getTotalView()->getValue(), 4);
    EXPECT_EQ(loaded.getRemainingView()->getValue(), 4);
    EXPECT_FALSE(loaded.isFinished());
    ASSERT_NE(loaded.getSpawnedNotes(), nullptr);
    EXPECT_TRUE(loaded.getSpawnedNotes()->isEmpty());
}

TEST_F(LevelFile, FinalLineFeedAddsNoLineAndCarriageReturnsAreNotPartOfTheLine)
{
    struct Case {
        const char* contents;
        int notes;
    };
    // The same two notes with a final line feed, without one, and with CRLF line ends. The last
    // note sits on the line whose ending varies, so zonesDue() at 20 shows that it survives each
    // form.
    const std::vector<Case> cases = {
        {"song.ogg\n1 10\n2 20\n", 2},
        {"song.ogg\n1 10\n2 20", 2},
        {"song.ogg\r\n1 10\r\n2 20\r\n", 2},
    };
    for (const Case& c : cases) {
        const Level& loaded = loadLevel(c.contents);
        EXPECT_EQ(loaded.getNoteCount(), c.notes) << c.contents;
        EXPECT_EQ(zonesDue(loaded, 20), (std::vector<int>{2})) << c.contents;
    }
    // Checked once after all three loads: an extra empty line after the final line feed would have
    // been logged as a skipped blank line.
    EXPECT_TRUE(linesStartingWith("Level::loadFile()").empty());
}

TEST_F(LevelFile, SkipsLinesOutsideTheGrammarWithOneLogLineEachAndKeepsTheOthers)
{
    const Level& loaded = loadLevel("song.ogg\n1 10\n\n2 20\nx\n3 abc\n4 99999999999\n1 30\n\n");
    EXPECT_EQ(loaded.getNoteCount(), 3);
    EXPECT_EQ(loaded.getNotesRemaining(), 3);
    EXPECT_EQ(loaded.getTotalView()->getValue(), 3);
    EXPECT_EQ(zonesDue(loaded, 10), (std::vector<int>{1}));
    EXPECT_EQ(zonesDue(loaded, 20), (std::vector<int>{2}));
    EXPECT_EQ(zonesDue(loaded, 30), (std::vector<int>{1}));
    // Three keys for three notes: a skipped line must not leave an empty schedule entry behind.
    EXPECT_EQ(loaded.getSchedule().size(), 3u);
    const std::vector<std::string> expected = {
        "Level::loadFile(): Skipped line 3 of 'levels\\level1.txt': blank line",
        "Level::loadFile(): Skipped line 5 of 'levels\\level1.txt': fewer than three characters",
        "Level::loadFile(): Skipped line 6 of 'levels\\level1.txt': no frame count",
        "Level::loadFile(): Skipped line 7 of 'levels\\level1.txt': frame count does not fit an int",
        "Level::loadFile(): Skipped line 9 of 'levels\\level1.txt': blank line",
    };
    EXPECT_EQ(linesStartingWith("Level::loadFile()"), expected);
}

TEST_F(LevelFile, LevelOfOnlySkippedLinesIsFinishedAtOnce)
{
    const Level& loaded = loadLevel("song.ogg\n\n\n");
    EXPECT_EQ(loaded.getNoteCount(), 0);
    EXPECT_TRUE(loaded.isFinished());
    // With no notes to wait for, the end count already stands at 1 straight after the load, before
    // any step.
    EXPECT_EQ(loaded.getEndCount(), 1);
    EXPECT_EQ(linesStartingWith("Level::loadFile()").size(), 2u);
}

TEST_F(LevelFile, MissingFileGivesAnEmptyFinishedLevelWithoutMusic)
{
    level = new Level;
    level->loadFile("levels\\absent.txt");
    EXPECT_EQ(level->getNoteCount(), 0);
    EXPECT_EQ(level->getNotesRemaining(), 0);
    EXPECT_TRUE(level->isFinished());
    EXPECT_EQ(level->getEndCount(), 1);
    EXPECT_EQ(zp::ResourceManager::instance().findMusic("levelMusic"), nullptr);
    // Only the music's own failure is reported: the name is the folder alone.
    EXPECT_EQ(countLines("zp::Music::loadMusic(): Error: Could not open file 'sounds\\'"), 1);
    EXPECT_TRUE(linesStartingWith("Level::loadFile()").empty());
}

TEST_F(LevelFile, RegistersTheNamedMusicUnderLevelMusic)
{
    // The sound file has to exist before the load, because loadFile() itself registers the music.
    gametest::writeWav("sounds\\song.wav");
    const Level& loaded = loadLevel("song.wav\n1 10\n");
    EXPECT_EQ(loaded.getNoteCount(), 1);
    zp::Music* music = zp::ResourceManager::instance().findMusic("levelMusic");
    ASSERT_NE(music, nullptr);
#if SFML_VERSION_MAJOR >= 3
    // SFML 3 renamed getLoop() to isLooping(); both branches check that the song plays once and
    // does not repeat.
    EXPECT_FALSE(music->sfmlMusic().isLooping());
#else
    EXPECT_FALSE(music->sfmlMusic().getLoop());
#endif
}

TEST_F(LevelFile, TheLoadedLevelsMusicIsPlaying)
{
    gametest::writeWav("sounds\\song.wav", 3000);
    loadLevel("song.wav\n1 10\n");
    zp::Music* music = zp::ResourceManager::instance().findMusic(Level::kMusicLabel);
    ASSERT_NE(music, nullptr);
    // Read without running a frame, so it is the load that starts the music.
    EXPECT_EQ(music->sfmlMusic().getStatus(), sf::SoundSource::Status::Playing);
}

TEST_F(LevelFile, MissingMusicFileLeavesTheLevelPlayableWithoutMusic)
{
    const Level& loaded = loadLevel("absent.ogg\n1 10\n");
    EXPECT_EQ(loaded.getNoteCount(), 1);
    EXPECT_EQ(zp::ResourceManager::instance().findMusic("levelMusic"), nullptr);
    EXPECT_EQ(countLines("zp::Music::loadMusic(): Error: Could not open file 'sounds\\absent.ogg'"), 1);
}

} // namespace
