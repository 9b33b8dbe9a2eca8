/*
 * Plays short levels and checks what reaches the best scores file, then drives the score table and
 * its file directly. A play leads from the menu through two notes back to the menu, and the result
 * is read either by loading the file again or from the level select's information view. The file
 * is shared state: tests compare its exact text, damage it, or block its folder, and check the log
 * line that each problem leaves.
 */
#include "LevelPlay.hpp"

#include "game/BestScores.hpp"
#include "game/LevelInfoView.hpp"
#include "game/LevelSelectScene.hpp"
#include "game/NoteTiming.hpp"
#include "game/UserFolders.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace ttj;

namespace {

std::string readAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class BestScoresTest : public gametest::LevelPlay {
protected:
    // Plays a level of two notes: both on the beat, or only the first.
    void play(bool both)
    {
        if (!inMenu())
            zp::GameManager::instance().switchToScene(MenuScene::instance());
        // The last level's objects go in the menu's first frame.
        runFrames(1);
        // Restarted for each play, so that the frame numbers given to runTo mean the same moments
        // in a second play as in the first.
        framesRun = 0;
        playLevelOne("song.ogg\n1 0\n4 20\n");
        runTo(kOnBeatFrame);
        press(zp::Key::E);
        // The second note stands at 20 in the level text against 0 for the first, so its beat
        // comes 20 frames later.
        runTo(kOnBeatFrame + 20);
        if (both)
            press(zp::Key::I);
        advance(1);
        press(zp::Key::Escape);
    }

    // Entering the level select makes a view that shows the current scores; the best is the last
    // line of a level's information. A missing view is recorded as a failure and gives an empty
    // string, since ASSERT macros need a function returning void.
    static std::string bestLine(int level)
    {
        zp::GameManager::instance().switchToScene(LevelSelectScene::instance());
        const zp::ObjectList views = zp::WorldManager::instance().objectsWithType("LevelInfoView");
        EXPECT_EQ(views.getCount(), 1);
        return views.isEmpty() ? ""
                               : static_cast<LevelInfoView*>(views[views.getCount() - 1])->linesOf(level).back().text;
    }
};

TEST_F(BestScoresTest, ABetterPlayReplacesTheBestAWorseOneDoesNotAndTheyOutliveTheGame)
{
    play(false);
    // Accuracy is kept in tenths of a percent: one note of two is 50.0%, stored as 500.
    EXPECT_EQ(BestScores::load().best(1)->accuracyTenths, 500);
    play(true);
    EXPECT_EQ(BestScores::load().best(1)->accuracyTenths, 1000);
    EXPECT_EQ(BestScores::load().best(1)->grade, 'S');
    play(false);
    EXPECT_EQ(BestScores::load().best(1)->accuracyTenths, 1000);
    // Three plays leave a single line for the level: a better score replaces the old line instead
    // of being added below it.
    EXPECT_EQ(readAll(BestScores::filePath()),
              "# Thump & Tap & Jab: best accuracy and grade per level\nlevel 1 accuracy 100.0 grade S\n");
    // Saving goes through a file with this suffix, which must be gone once the save is done.
    EXPECT_FALSE(std::filesystem::exists(BestScores::filePath().string() + ".new"));
    // What a later start of the game reads: the file alone.
    EXPECT_EQ(bestLine(1), "Best 100.0% S");
    EXPECT_EQ(bestLine(2), "No best yet");
}

TEST_F(BestScoresTest, TheFileReadsBackWhatWasWritten)
{
    BestScores scores;
    EXPECT_TRUE(scores.offer(3, {875, 'B'}));
    EXPECT_TRUE(scores.offer(1, {1000, 'S'}));
    // An equal score is no improvement, so the second offer of 87.5% is turned down.
    EXPECT_FALSE(scores.offer(3, {875, 'B'}));
    EXPECT_TRUE(scores.save());
    const BestScores loaded = BestScores::load();
    ASSERT_EQ(loaded.table().size(), 2u);
    EXPECT_EQ(loaded.best(3)->accuracyTenths, 875);
    EXPECT_EQ(loaded.best(3)->grade, 'B');
    EXPECT_FALSE(loaded.best(2).has_value());
}

TEST_F(BestScoresTest, ADamagedFileIsLoggedKeptAsideAndReplaced)
{
    // Each text breaks one rule: a missing grade, an extra word, more than 100%, level 0, no
    // decimal, an unknown grade, two decimals, a level listed twice. The last holds zero bytes, so
    // its length of 11 is given; without it the string would end at the first zero and be empty.
    const std::vector<std::string> damaged = {
        "level 1 accuracy 97.5 grade\n",     "level 1 accuracy 97.5 grade A extra\n",
        "level 1 accuracy 101.0 grade A\n",  "level 0 accuracy 50.0 grade D\n",
        "level 1 accuracy 97 grade A\n",     "level 1 accuracy 97.5 grade E\n",
        "level 1 accuracy 9.75 grade A\n",   "level 1 accuracy 97.5 grade A\nlevel 1 accuracy 90.0 grade A\n",
        std::string("\0\0\x7f garbage", 11),
    };
    for (const std::string& text : damaged) {
        const std::filesystem::path path = BestScores::filePath();
        std::filesystem::create_directories(path.parent_path());
        // Removes the copy kept for the previous text, so the comparison below can only pass with
        // a copy made in this round.
        std::filesystem::remove(path.string() + ".damaged");
        {
            std::ofstream out(path, std::ios::binary);
            out << text;
        }
        const BestScores loaded = BestScores::load();
        // One bad line discards the whole table: the text with level 1 twice starts with a valid
        // line, yet nothing of it is kept.
        EXPECT_TRUE(loaded.table().empty()) << text;
        EXPECT_EQ(countLines("BestScores::load(): Damaged scores file '" + path.string() + "' kept as '" +
                             path.string() + ".damaged'"),
                  1)
            << text;
        EXPECT_EQ(readAll(path.string() + ".damaged"), text);
        EXPECT_EQ(readAll(path), "# Thump & Tap & Jab: best accuracy and grade per level\n") << text;
        // The path, and so the expected log line, is the same in each round. A fresh log lets the
        // count be 1 again.
        std::filesystem::remove(zp::kLogFileName);
        zp::LogManager::instance().shutDown();
        zp::LogManager::instance().startUp();
    }
}

TEST_F(BestScoresTest, AnUnwritableScoresFolderIsLoggedAndTheGameStillPlays)
{
    // A file where the game's data folder should be: nothing can be written under it.
    const std::filesystem::path dataFolder = userDataFolder();
    std::filesystem::create_directories(dataFolder.parent_path());
    std::ofstream(dataFolder) << "not a folder";
    play(true);
    ASSERT_TRUE(inMenu());
    // The system's reason follows the colon, so the line is matched by its start.
    EXPECT_EQ(
        linesStartingWith("BestScores::save(): Could not write '" + BestScores::filePath().string() + ".new': ").size(),
        1u);
    EXPECT_EQ(countLines("Level result: level 1, 2 of 2 notes, accuracy 100.0%, grade S, max combo 2"), 1);
    EXPECT_EQ(countOfType("ResultsView"), 1);
    // And the next play goes on as well.
    play(false);
    EXPECT_EQ(countLines("Level result: level 1, 1 of 2 notes, accuracy 50.0%, grade D, max combo 1"), 1);
}

} // namespace
