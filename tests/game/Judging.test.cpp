#include "LevelPlay.hpp"

#include "game/Judge.hpp"
#include "game/LevelOneScene.hpp"
#include "game/NoteTiming.hpp"
#include "game/PlayResults.hpp"
#include "game/Referee.hpp"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace ttj;

namespace {

constexpr std::array<zp::Key, kZoneCount> kKeys = {zp::Key::E, zp::Key::F, zp::Key::J, zp::Key::I};

// What a strike this many frames off the beat is worth: the judgement windows as a player
// reads them, written out frame by frame.
Verdict expectedFor(int framesOff)
{
    if (framesOff >= -1 && framesOff <= 1)
        return {Judgement::Perfect, StrikeTiming::OnBeat};
    const StrikeTiming side = framesOff < 0 ? StrikeTiming::Early : StrikeTiming::Late;
    if (framesOff == -2 || framesOff == 2)
        return {Judgement::Great, side};
    return {Judgement::Good, side};
}

std::string describe(const Verdict& verdict)
{
    const char* sides[] = {"on beat", "early", "late"};
    return std::string(ruleOf(verdict.judgement).word) + " " + sides[static_cast<int>(verdict.timing)];
}

TEST(JudgeTest, StrikesAreJudgedInWholeFramesAgainstTheHeardBeat)
{
    for (int off = -8; off <= 8; ++off)
        EXPECT_EQ(describe(Judge::judgeStrike(kOnBeatFrame + off)), describe(expectedFor(off))) << off;
}

// Levels with the game's own zone sprites, so that each zone's window is the one players get.
class JudgingTest : public gametest::LevelPlay {
protected:
    void SetUp() override
    {
        missingSprites = {"note_zone_1", "note_zone_2", "note_zone_3", "note_zone_4"};
        LevelPlay::SetUp();
        for (int zone = 1; zone <= kZoneCount; ++zone) {
            const std::string name = "note_zone_" + std::to_string(zone) + ".txt";
            std::filesystem::create_directories("sprites");
            std::filesystem::copy_file(std::filesystem::path(ZEPHRIN_RUN_DIR) / "sprites" / name,
                                       std::filesystem::path("sprites") / name);
            zp::ResourceManager::instance().loadSprite("sprites\\" + name, "note_zone_" + std::to_string(zone));
        }
    }

    // A fresh level of one note for the zone, spawned on the first frame.
    Level& freshLevel(const std::string& notes)
    {
        framesRun = 0;
        if (!inMenu())
            zp::GameManager::instance().switchToScene(MenuScene::instance());
        // The last level's objects go in the menu's first frame.
        runFrames(1);
        return playLevelOne("song.ogg\n" + notes);
    }

    static Referee& referee()
    {
        Referee* found = LevelOneScene::instance().getReferee();
        EXPECT_NE(found, nullptr);
        return *found;
    }
};

TEST_F(JudgingTest, EveryFrameOfEveryZonesWindowGetsItsJudgementAndMissComesAtTheWindowsEnd)
{
    for (int zone = 1; zone <= kZoneCount; ++zone) {
        const zp::Key key = kKeys[static_cast<std::size_t>(zone - 1)];
        std::vector<int> struck;
        for (int frame = kOnBeatFrame - 15; frame <= kOnBeatFrame + 15; ++frame) {
            Level& level = freshLevel(std::to_string(zone) + " 0\n");
            runTo(frame);
            press(key);
            release(key);
            const Scoreboard& board = referee().getScoreboard();
            if (level.getNotesHit() == 0) {
                // Outside the window: a press on nothing, and after it the note is already a Miss.
                EXPECT_EQ(board.emptyPresses(), 1) << "zone " << zone << " frame " << frame;
                EXPECT_EQ(board.notesStruck(), 0) << "zone " << zone << " frame " << frame;
                EXPECT_EQ(board.count(Judgement::Miss), frame > kOnBeatFrame ? 1 : 0)
                    << "zone " << zone << " frame " << frame;
                continue;
            }
            struck.push_back(frame);
            ASSERT_EQ(board.notesJudged(), 1) << "zone " << zone << " frame " << frame;
            const Verdict expected = expectedFor(frame - kOnBeatFrame);
            EXPECT_EQ(board.count(expected.judgement), 1) << "zone " << zone << " frame " << frame;
            const Verdict* shown = referee().shownVerdict(zone);
            ASSERT_NE(shown, nullptr) << "zone " << zone << " frame " << frame;
            EXPECT_EQ(describe(*shown), describe(expected)) << "zone " << zone << " frame " << frame;
            EXPECT_EQ(board.emptyPresses(), 0);
            EXPECT_EQ(board.combo(), 1);
        }
        // The window is a run of frames around the beat, and no strike in it is a Miss.
        ASSERT_GE(struck.size(), 7u) << "zone " << zone;
        EXPECT_EQ(struck.back() - struck.front() + 1, static_cast<int>(struck.size())) << "zone " << zone;
        EXPECT_LE(struck.front(), kOnBeatFrame);
        EXPECT_GE(struck.back(), kOnBeatFrame);

        // Unstruck, the note is a Miss in the step of the window's last frame, after that
        // frame's last chance to strike it, long before it leaves the screen.
        freshLevel(std::to_string(zone) + " 0\n");
        runTo(struck.back());
        EXPECT_EQ(referee().getScoreboard().count(Judgement::Miss), 0) << "zone " << zone;
        runTo(struck.back() + 1);
        EXPECT_EQ(referee().getScoreboard().count(Judgement::Miss), 1) << "zone " << zone;
        const Verdict* shown = referee().shownVerdict(zone);
        ASSERT_NE(shown, nullptr) << "zone " << zone;
        EXPECT_EQ(shown->judgement, Judgement::Miss);
        EXPECT_EQ(countOfType("Note"), 1) << "the missed note is still on its way out";
        // The word stays for a few frames, then goes.
        advance(Referee::kWordFrames - 1);
        EXPECT_NE(referee().shownVerdict(zone), nullptr);
        advance(1);
        EXPECT_EQ(referee().shownVerdict(zone), nullptr);
    }
}

TEST_F(JudgingTest, AnEmptyPressBreaksTheComboAndCostsAccuracy)
{
    freshLevel("1 0\n1 30\n1 60\n");
    const Scoreboard& board = referee().getScoreboard();
    runTo(kOnBeatFrame);
    press(zp::Key::E);
    release(zp::Key::E);
    runTo(kOnBeatFrame + 30);
    press(zp::Key::E);
    release(zp::Key::E);
    EXPECT_EQ(board.combo(), 2);
    EXPECT_EQ(board.accuracyTenths(), 1000);
    // Between two notes, nothing to strike.
    runTo(kOnBeatFrame + 45);
    press(zp::Key::E);
    release(zp::Key::E);
    EXPECT_EQ(board.emptyPresses(), 1);
    EXPECT_EQ(board.combo(), 0);
    EXPECT_EQ(board.maxCombo(), 2);
    EXPECT_EQ(board.accuracyTenths(), 666);
    EXPECT_EQ(board.grade(), 'D');
    runTo(kOnBeatFrame + 60);
    press(zp::Key::E);
    release(zp::Key::E);
    EXPECT_EQ(board.combo(), 1);
    EXPECT_EQ(board.accuracyTenths(), 750);
    EXPECT_EQ(board.grade(), 'C');
}

TEST_F(JudgingTest, EveryFinishedLevelLogsItsResultAndLeavesItForTheMainMenu)
{
    // Played to its end: two notes on the beat, one a frame late, one left alone.
    freshLevel("1 0\n2 20\n3 40\n4 60\n");
    runTo(kOnBeatFrame);
    press(zp::Key::E);
    runTo(kOnBeatFrame + 20);
    press(zp::Key::F);
    runTo(kOnBeatFrame + 42);
    press(zp::Key::J);
    EXPECT_FALSE(PlayResults::last().has_value());
    advance(200);
    ASSERT_TRUE(inMenu());
    EXPECT_EQ(countLines("Level result: level 1, 3 of 4 notes, accuracy 70.0%, grade C, max combo 3"), 1);
    ASSERT_TRUE(PlayResults::last().has_value());
    EXPECT_EQ(PlayResults::last()->board.count(Judgement::Great), 1);
    EXPECT_EQ(countOfType("ResultsView"), 1);

    // Left with Escape: the notes still to come count as missed.
    freshLevel("1 0\n2 20\n3 40\n4 60\n");
    EXPECT_FALSE(PlayResults::last().has_value()) << "the last results go when the next level starts";
    runTo(kOnBeatFrame);
    press(zp::Key::E);
    advance(1);
    press(zp::Key::Escape);
    ASSERT_TRUE(inMenu());
    EXPECT_EQ(countLines("Level result: level 1, 1 of 4 notes, accuracy 25.0%, grade D, max combo 1"), 1);
    EXPECT_EQ(linesStartingWith("Level result:").size(), 2u);
}

} // namespace
