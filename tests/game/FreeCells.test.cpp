#include "GameTestWorld.hpp"

#include "engine/display/DisplayManager.hpp"
#include "game/BestScores.hpp"
#include "game/GameStartUp.hpp"
#include "game/Level.hpp"
#include "game/LevelCatalog.hpp"
#include "game/LevelInfoView.hpp"
#include "game/LevelSelectScene.hpp"
#include "game/LevelThreeScene.hpp"
#include "game/MenuScene.hpp"
#include "game/NoteTiming.hpp"
#include "game/PlayResults.hpp"
#include "game/Referee.hpp"
#include "game/ResultsView.hpp"

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace ttj;

// What the game adds (judgement words, combo and accuracy, results, level information) is drawn
// only on cells that nothing the game drew before uses in the same frame, so the screens as they
// were stay as they were, pixel for pixel. Played with the game's own sprites and levels.
namespace {

struct Glyph {
    zp::Vector at;
    char ch;
};

// A character covers the cell from its position one column right and one row down.
bool sharesACell(const Glyph& a, const Glyph& b)
{
    return std::fabs(a.at.x - b.at.x) < 1.0f && std::fabs(a.at.y - b.at.y) < 1.0f;
}

std::string describe(const Glyph& glyph)
{
    std::ostringstream text;
    text << "'" << glyph.ch << "' at (" << glyph.at.x << ", " << glyph.at.y << ")";
    return text.str();
}

class FreeCellsTest : public gametest::GameTestWorld {
protected:
    void SetUp() override
    {
        GameTestWorld::SetUp();
        const std::filesystem::path run(ZEPHRIN_RUN_DIR);
        std::filesystem::copy(run / "sprites", "sprites");
        std::filesystem::copy(run / "levels", "levels");
        std::filesystem::create_directories("sounds");
        for (const char* sound : {"menu-navigate.wav", "menu-select.wav"})
            std::filesystem::copy_file(run / "sounds" / sound, std::filesystem::path("sounds") / sound);
        startGame();
    }

    // The ink of everything drawn in the next frame, and of what the added object draws in it.
    std::vector<Glyph> drawnFrame()
    {
        std::vector<Glyph> glyphs;
        zp::DisplayManager::instance().setDrawListener([&](zp::Vector at, char ch, zp::Color) {
            if (ch != ' ')
                glyphs.push_back({at, ch});
        });
        runFrames(1);
        zp::DisplayManager::instance().setDrawListener(nullptr);
        return glyphs;
    }

    static std::vector<Glyph> drawnBy(zp::Object& object)
    {
        std::vector<Glyph> glyphs;
        zp::DisplayManager::instance().setDrawListener([&](zp::Vector at, char ch, zp::Color) {
            if (ch != ' ')
                glyphs.push_back({at, ch});
        });
        object.draw();
        zp::DisplayManager::instance().setDrawListener(nullptr);
        return glyphs;
    }

    // Fails when a glyph of the added object shares a cell with any other glyph of the frame.
    static int checkApart(std::vector<Glyph> frame, const std::vector<Glyph>& added, const std::string& where)
    {
        for (const Glyph& mine : added) {
            const auto same = std::find_if(frame.begin(), frame.end(), [&](const Glyph& g) {
                return g.ch == mine.ch && g.at.x == mine.at.x && g.at.y == mine.at.y;
            });
            if (same != frame.end())
                frame.erase(same);
        }
        int clashes = 0;
        for (const Glyph& mine : added)
            for (const Glyph& other : frame)
                if (sharesACell(mine, other) && clashes++ < 5)
                    ADD_FAILURE() << where << ": " << describe(mine) << " shares a cell with " << describe(other);
        return clashes;
    }

    static zp::Object* onlyOfType(const char* type)
    {
        const zp::ObjectList found = zp::WorldManager::instance().objectsWithType(type);
        EXPECT_EQ(found.getCount(), 1) << type;
        return found.isEmpty() ? nullptr : found[0];
    }
};

TEST_F(FreeCellsTest, JudgementsComboAndAccuracyKeepOffEverythingTheLevelDraws)
{
    // The busiest level, each note struck at another distance from its beat, from too early to
    // too late, so that every word shows by every zone, with empty presses between.
    zp::GameManager::instance().switchToScene(LevelThreeScene::instance());
    const Level& level = *static_cast<Level*>(onlyOfType("Level"));
    std::map<int, std::vector<zp::Key>> presses;
    constexpr std::array<zp::Key, kZoneCount> kKeys = {zp::Key::E, zp::Key::F, zp::Key::J, zp::Key::I};
    int note = 0;
    int lastFrame = 0;
    for (const auto& [frameCount, zones] : level.getSchedule()) {
        for (const int zone : zones) {
            const int frame = frameCount + kOnBeatFrame + (note++ % 11) - 6;
            presses[frame].push_back(kKeys[static_cast<std::size_t>(zone - 1)]);
            lastFrame = std::max(lastFrame, frame);
        }
    }
    Referee* referee = LevelThreeScene::instance().getReferee();
    ASSERT_NE(referee, nullptr);
    int clashes = 0;
    int wordsSeen = 0;
    for (int frame = 0; frame <= lastFrame + 30 && clashes == 0; ++frame) {
        for (const zp::Key key : presses[frame]) {
            press(key);
            release(key);
        }
        const std::vector<Glyph> all = drawnFrame();
        const std::vector<Glyph> added = drawnBy(*referee);
        for (int zone = 1; zone <= kZoneCount; ++zone)
            wordsSeen += referee->shownVerdict(zone) != nullptr ? 1 : 0;
        clashes += checkApart(all, added, "frame " + std::to_string(frame));
    }
    EXPECT_GT(wordsSeen, 100);
    EXPECT_GT(referee->getScoreboard().count(Judgement::Miss), 0);
    EXPECT_GT(referee->getScoreboard().count(Judgement::Great), 0);
}

TEST_F(FreeCellsTest, ResultsKeepOffTheMainMenuAndLevelInformationOffTheLevelSelect)
{
    // The widest results there can be: three-digit counts everywhere and a new best.
    LevelResult result;
    result.level = 3;
    result.title = "A Title Longer Than Any Song Has Today";
    result.notes = 999;
    for (int i = 0; i < 300; ++i) {
        result.board.record({Judgement::Perfect, StrikeTiming::OnBeat});
        result.board.record({Judgement::Great, StrikeTiming::Early});
        result.board.record({Judgement::Good, StrikeTiming::Late});
        result.board.recordEmptyPress();
    }
    result.board.missUnjudged(99);
    result.newBest = true;
    PlayResults::keep(result);
    // The menu the game opened with was loaded before there were results: load it again.
    zp::GameManager::instance().switchToScene(LevelSelectScene::instance());
    runFrames(1);
    zp::GameManager::instance().switchToScene(MenuScene::instance());
    runFrames(1);
    for (const bool quitSelected : {false, true}) {
        if (quitSelected)
            press(zp::Key::RightArrow);
        const std::vector<Glyph> menu = drawnFrame();
        zp::Object* results = onlyOfType("ResultsView");
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(checkApart(menu, drawnBy(*results), "main menu"), 0);
    }

    gametest::writeFile("levels\\level2.info", "title " + result.title + "\ntempo 999\ndifficulty very, very hard\n");
    BestScores best;
    best.offer(1, {999, 'A'});
    best.save();
    for (int selected = 1; selected <= LevelCatalog::kLevelCount; ++selected) {
        if (selected == 1) {
            zp::GameManager::instance().switchToScene(LevelSelectScene::instance());
            runFrames(1);
        } else {
            press(zp::Key::RightArrow);
        }
        const std::vector<Glyph> select = drawnFrame();
        zp::Object* info = onlyOfType("LevelInfoView");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(checkApart(select, drawnBy(*info), "level select"), 0);
    }
}

} // namespace
