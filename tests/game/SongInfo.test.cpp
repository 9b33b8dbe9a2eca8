/*
 * Tests the song information text format and how the level view presents it. The first tests pass
 * strings through SongInfo::parse and format. The last writes level files into the test world and
 * compares the lines LevelInfoView builds, including its fallback when the information is absent
 * or malformed.
 */
#include "GameTestWorld.hpp"

#include "game/LevelCatalog.hpp"
#include "game/LevelInfoView.hpp"
#include "game/SongInfo.hpp"

#include <sstream>
#include <string>
#include <vector>

using namespace ttj;

namespace {

std::optional<SongInfo> parsed(const std::string& text)
{
    std::istringstream in(text);
    return SongInfo::parse(in);
}

TEST(SongInfoTest, ReadsWhatItWritesAndTheArtistDefaultsToTheGame)
{
    SongInfo info;
    info.title = "Night Bus";
    info.artist = "Someone Else";
    info.tempo = 114;
    info.difficulty = "moderate";
    EXPECT_EQ(info.format(), "title Night Bus\nartist Someone Else\ntempo 114\ndifficulty moderate\n");
    const std::optional<SongInfo> back = parsed(info.format());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->title, "Night Bus");
    EXPECT_EQ(back->artist, "Someone Else");
    EXPECT_EQ(back->tempo, 114);
    EXPECT_EQ(back->difficulty, "moderate");

    // There is no artist line, so the default is expected, and the carriage returns must not end
    // up in the title.
    const std::optional<SongInfo> noArtist = parsed("title A\r\ntempo 7\r\ndifficulty hard\r\n");
    ASSERT_TRUE(noArtist.has_value());
    EXPECT_EQ(noArtist->artist, "Thump & Tap & Jab");
    EXPECT_EQ(noArtist->title, "A");
}

TEST(SongInfoTest, AMalformedFileGivesNothing)
{
    // Each entry breaks the format in its own way: a required line missing, a tempo of 0 or 1000,
    // trailing letters or a minus sign in the tempo, a repeated or unknown key, a blank line, or
    // an empty title. One such error rejects the whole text.
    const std::vector<std::string> malformed = {
        "",
        "title A\ntempo 100\n",
        "title A\ndifficulty easy\n",
        "tempo 100\ndifficulty easy\n",
        "title A\ntempo 0\ndifficulty easy\n",
        "title A\ntempo 1000\ndifficulty easy\n",
        "title A\ntempo 12x\ndifficulty easy\n",
        "title A\ntempo -5\ndifficulty easy\n",
        "title A\ntempo 100\ndifficulty easy\ntitle B\n",
        "title A\ntempo 100\ndifficulty easy\ncolour red\n",
        "title A\ntempo 100\ndifficulty easy\n\n",
        "title \ntempo 100\ndifficulty easy\n",
    };
    for (const std::string& text : malformed)
        EXPECT_FALSE(parsed(text).has_value()) << text;
}

class LevelInfoViewTest : public gametest::GameTestWorld {};

TEST_F(LevelInfoViewTest, ShowsEachSongOrJustLevelNWithNotesAndBest)
{
    // Neither the song name on the first line nor the blank line counts as a note, so this level
    // has 3.
    gametest::writeFile("levels\\level1.txt", "song.ogg\n1 100\n2 120\n\n3 140\n");
    gametest::writeFile("levels\\level1.info",
                        "title Sunday Walk\nartist Thump & Tap & Jab\ntempo 101\ndifficulty gentle\n");
    gametest::writeFile("levels\\level2.txt", "song.ogg\n1 100\n");
    // The title is readable, but the tempo is not a number, so the view falls back to "Level 3"
    // and leaves out the tempo line. This level also has no notes file, which gives 0 notes.
    gametest::writeFile("levels\\level3.info", "title Overdrive\ntempo fast\ndifficulty demanding\n");
    const LevelInfoView view;

    struct Case {
        int level;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {1, {"Sunday Walk", "101 BPM, gentle", "3 notes", "No best yet"}},
        {2, {"Level 2", "1 notes", "No best yet"}},
        {3, {"Level 3", "0 notes", "No best yet"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> shown;
        for (const LevelInfoView::Line& line : view.linesOf(c.level))
            shown.push_back(line.text);
        EXPECT_EQ(shown, c.lines) << c.level;
    }
    // Malformed information is logged once for level 3. Level 2 has no information file at all,
    // which is not an error and must leave no such line.
    EXPECT_EQ(countLines("LevelCatalog::songInfo(): Malformed song information in 'levels\\level3.info'"), 1);
    EXPECT_TRUE(linesStartingWith("LevelCatalog::songInfo(): Malformed song information in 'levels\\level2").empty());
}

} // namespace
