// Lint reads a level as the game does and names each problem with its line: a table of bad
// level files, each with its exact findings and exit status; the game's own levels lint clean.

#include "tools/chart/LevelLint.hpp"
#include "engine/world/ObjectList.hpp"
#include "game/LevelFileLimits.hpp"
#include "game/NoteTiming.hpp"
#include "support/ScratchDirectory.hpp"
#include "tests/tools/chart/TestSongs.hpp"
#include "tools/chart/TimeText.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace chart::test {
namespace {

using Lines = std::vector<std::string>;

// The music of the table's levels: ten seconds of a steady beat.
constexpr double kMusicSeconds = 10.0;
// Built with TimeText like the other expected times, so the table does not spell out the time
// format itself.
const std::string kMusicLength = TimeText::of(kMusicSeconds);
// The hit window in frames, as the warnings print it. It is the smallest gap between two notes of
// one zone that passes.
const std::string kClose = std::to_string(ttj::kMinSameZoneFrames);
// The two sides of that limit, counted from a note at frame 100: kFar is exactly the window away
// and passes, kNear is one frame closer and gets the warning.
const std::string kFar = std::to_string(100 + ttj::kMinSameZoneFrames);
const std::string kNear = std::to_string(100 + ttj::kMinSameZoneFrames - 1);

// The time at which a note is over its zone, as lint prints it. A level file holds the frame
// count, so the arrival delay is added before frames become seconds.
std::string at(int frameCount)
{
    return TimeText::of(static_cast<double>(frameCount + ttj::kArrivalDelayFrames) * ttj::kFrameMs / 1000.0);
}

// The first frame count whose note is over its zone after the music has ended.
int pastTheEnd()
{
    // The division cuts down to the last whole frame within the music, and the + 1 steps past it.
    // With 33 ms frames, 10000 / 33 gives 303, and frame 304 lies at 10.032 s. The delay comes off
    // because at() adds it again.
    return static_cast<int>(kMusicSeconds * 1000.0 / ttj::kFrameMs) - ttj::kArrivalDelayFrames + 1;
}

// The closing line of a report. A negative lastFrame leaves out the time, for a level without a
// usable note; music is false where the song is unnamed, missing or undecodable, as no length is
// known then.
std::string summary(int notes, int lastFrame, int errors, int warnings, bool music = true)
{
    std::string text = "level.txt: " + std::to_string(notes) + (notes == 1 ? " note" : " notes");
    if (lastFrame >= 0)
        text += ", the last over its zone at " + at(lastFrame);
    if (music)
        text += "; music " + kMusicLength;
    return text + "; " + std::to_string(errors) + (errors == 1 ? " error, " : " errors, ") + std::to_string(warnings) +
           (warnings == 1 ? " warning" : " warnings");
}

// One row of the table. The findings are the whole report in order, with the summary last.
struct Case {
    const char* name;
    std::string contents;
    Lines findings;
    // 0 for a clean level, 1 if there are warnings but no error, 2 as soon as there is one error.
    int status;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<Case> cases()
{
    // The same frame count goes into the file and into the expected time, so both follow a change
    // of the frame length or the delay.
    const std::string late = std::to_string(pastTheEnd());
    return {
        {"clean", "ok.wav\n1 100\n2 100\n3 " + kFar + "\n", {summary(3, 100 + ttj::kMinSameZoneFrames, 0, 0)}, 0},
        {"Windows line ends", "ok.wav\r\n1 100\r\n", {summary(1, 100, 0, 0)}, 0},
        {"no notes", "ok.wav\n", {"level.txt: 0 notes; music " + kMusicLength + "; 0 errors, 0 warnings"}, 0},
        {"blank line",
         "ok.wav\n1 100\n\n2 200\n",
         {"level.txt:3: warning: the game skips this line: blank line", summary(2, 200, 0, 1)},
         1},
        {"line too short",
         "ok.wav\n1\n2 200\n",
         {"level.txt:2: warning: the game skips this line: fewer than three characters", summary(1, 200, 0, 1)},
         1},
        {"no frame count",
         "ok.wav\n1 x\n1 -\n",
         {"level.txt:2: warning: the game skips this line: no frame count",
          "level.txt:3: warning: the game skips this line: no frame count", summary(0, -1, 0, 2)},
         1},
        {"frame count too large",
         "ok.wav\n1 99999999999\n",
         {"level.txt:2: warning: the game skips this line: frame count does not fit an int", summary(0, -1, 0, 1)},
         1},
        {"zone outside 1 to 4",
         "ok.wav\n5 100\n0 150\n12 200\n",
         {"level.txt:2: error: zone 5 is outside 1 to 4: no key strikes this note",
          "level.txt:3: error: zone 0 is outside 1 to 4: no key strikes this note",
          "level.txt:4: error: zone 12 is outside 1 to 4: no key strikes this note", summary(3, 200, 3, 0)},
         2},
        {"negative frame count",
         "ok.wav\n1 100\n2 -5\n",
         {"level.txt:3: error: negative frame count -5: the note never spawns, so the level cannot end by itself",
          summary(2, 100, 1, 0)},
         2},
        {"one zone inside its hit window",
         "ok.wav\n2 100\n3 100\n2 " + kNear + "\n3 " + kFar + "\n",
         {"level.txt:4: warning: zone 2 has notes " + std::to_string(ttj::kMinSameZoneFrames - 1) +
              " frames apart (lines 2 and 4), closer than its hit window of " + kClose + ": both cannot be struck",
          summary(4, 100 + ttj::kMinSameZoneFrames, 0, 1)},
         1},
        {"the same note twice",
         "ok.wav\n4 100\n4 100\n",
         {"level.txt:3: warning: zone 4 has notes 0 frames apart (lines 2 and 3), closer than its hit window of " +
              kClose + ": both cannot be struck",
          summary(2, 100, 0, 1)},
         1},
        {"a note after the music",
         "ok.wav\n1 100\n1 " + late + "\n",
         {"level.txt:3: warning: the note is over its zone at " + at(pastTheEnd()) + ", after the music ends (" +
              kMusicLength + ")",
          summary(2, pastTheEnd(), 0, 1)},
         1},
        {"no music named",
         "\n1 100\n",
         {"level.txt:1: error: no music named: the level plays in silence", summary(1, 100, 1, 0, false)},
         2},
        {"empty file",
         "",
         {"level.txt:1: error: no music named: the level plays in silence", summary(0, -1, 1, 0, false)},
         2},
        {"music missing",
         "gone.ogg\n1 100\n",
         {"level.txt:1: error: music 'gone.ogg' (data/sounds/gone.ogg): no such file", summary(1, 100, 1, 0, false)},
         2},
        {"music that does not decode",
         "junk.ogg\n1 100\n",
         {"level.txt:1: error: music 'junk.ogg' (data/sounds/junk.ogg): not a sound file this build can decode",
          summary(1, 100, 1, 0, false)},
         2},
        {"music in a folder named the game's way", "sub\\ok.wav\n1 100\n", {summary(1, 100, 0, 0)}, 0},
    };
}

// GoogleTest makes a new fixture for each row, so no row sees another's files. The paths are
// relative: writeFile("level.txt") and check("level.txt") must mean the same file.
class LevelLintTable : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories("data/sounds/sub");
        // The length must be kMusicSeconds, which the summaries print. A failed assertion here
        // keeps the test body from running without its music.
        ASSERT_TRUE(TestSongs::write(TestSongs::steady("ok", 120.0, kMusicSeconds), "data/sounds/ok.wav"));
        // For the row that names its music with a backslash: "sub\ok.wav" has to be found as
        // sub/ok.wav.
        std::filesystem::copy_file("data/sounds/ok.wav", "data/sounds/sub/ok.wav");
        // Level text under a sound file's name: the file exists but does not decode, which lint
        // reports differently from a missing one.
        scratch.writeFile("data/sounds/junk.ogg", "level1.ogg\n1 100\n");
    }

    zp::test::ScratchDirectory scratch;
};

TEST_P(LevelLintTable, ReportsEachProblemWithItsLine)
{
    scratch.writeFile("level.txt", GetParam().contents);
    // The arguments are the file to read, the name to print in front of each finding, and the data
    // folder whose sounds/ holds the music.
    const LevelLint::Report report = LevelLint::check("level.txt", "level.txt", "data");
    // Comparing the whole list also catches an extra, missing or reordered finding.
    EXPECT_EQ(report.lines, GetParam().findings);
    EXPECT_EQ(report.exitStatus(), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLintTable, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& row) {
                             // GoogleTest allows letters, digits and underscores in these names
                             // and needs them unique, so two rows must differ in more than
                             // punctuation. "blank line" becomes "blank_line".
                             std::string name = row.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Takes over the table's SetUp for plain tests. They must not call GetParam(), as no parameter is
// set for them.
class LevelLintFile : public LevelLintTable {};

TEST_F(LevelLintFile, MoreNotesThanTheGameTracks)
{
    std::string contents = "ok.wav\n";
    // One note over the limit, the smallest count that brings the warning.
    const int notes = zp::ObjectList::kMaxObjects + 1;
    // Zones take turns and each note comes a full hit window after the one before, so no two notes
    // of a zone are too close.
    for (int i = 0; i < notes; ++i)
        contents += std::to_string(1 + i % ttj::kZoneCount) + " " + std::to_string(i * ttj::kMinSameZoneFrames) + "\n";
    scratch.writeFile("level.txt", contents);
    const LevelLint::Report report = LevelLint::check("level.txt", "level.txt", "data");
    ASSERT_FALSE(report.lines.empty());
    // This finding has no line number, as it is about the whole file. It is searched for among the
    // lines because notes past the end of the music may add warnings of their own.
    const std::string tracked = "level.txt: warning: " + std::to_string(notes) + " notes, more than the " +
                                std::to_string(zp::ObjectList::kMaxObjects) + " the game can track";
    EXPECT_NE(std::find(report.lines.begin(), report.lines.end(), tracked), report.lines.end());
    EXPECT_EQ(report.exitStatus(), 1);
}

// Each of these files gives a single error without a summary line, and exit status 2.
TEST_F(LevelLintFile, FilesTheGameReadsAsEmpty)
{
    const LevelLint::Report missing = LevelLint::check("nothing.txt", "nothing.txt", "data");
    EXPECT_EQ(missing.lines, Lines{"nothing.txt: error: no such file"});
    EXPECT_EQ(missing.exitStatus(), 2);

    std::filesystem::create_directory("folder.txt");
    const LevelLint::Report folder = LevelLint::check("folder.txt", "folder.txt", "data");
    EXPECT_EQ(folder.lines, Lines{"folder.txt: error: not a regular file: the game reads it as an empty level"});
    EXPECT_EQ(folder.exitStatus(), 2);

    scratch.writeFile("large.txt", "ok.wav\n");
    // Grows the file with zero bytes to one byte over the limit. Its first line names music that
    // exists, so the size is the one thing to report.
    std::filesystem::resize_file("large.txt", ttj::kMaxLevelFileBytes + 1);
    const LevelLint::Report large = LevelLint::check("large.txt", "large.txt", "data");
    EXPECT_EQ(large.lines,
              Lines{"large.txt: error: " + std::to_string(ttj::kMaxLevelFileBytes + 1) + " bytes, more than the " +
                    std::to_string(ttj::kMaxLevelFileBytes) + " the game reads: it reads the file as an empty level"});
    EXPECT_EQ(large.exitStatus(), 2);
}

TEST(LevelLintGameLevels, AreClean)
{
    // A macro set by the build. The folder serves both to find levels/ and as the data folder for
    // the music.
    const std::filesystem::path run = ZEPHRIN_RUN_DIR;
    for (int level = 1; level <= 3; ++level) {
        const std::filesystem::path file = run / "levels" / ("level" + std::to_string(level) + ".txt");
        const LevelLint::Report report = LevelLint::check(file, file.filename().string(), run);
        EXPECT_EQ(report.exitStatus(), 0) << file;
        // Stops the test before lines[0] is read from an empty report, and shows that the summary
        // stands alone.
        ASSERT_EQ(report.lines.size(), 1u) << file;
        // rfind with position 0 tests for a prefix. Note count and music length are left open, so
        // a level can change without breaking this test.
        EXPECT_EQ(report.lines[0].rfind(file.filename().string() + ": ", 0), 0u) << report.lines[0];
        EXPECT_NE(report.lines[0].find("; 0 errors, 0 warnings"), std::string::npos) << report.lines[0];
    }
}

} // namespace
} // namespace chart::test
