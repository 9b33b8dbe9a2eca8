// The built thump-chart as a user runs it: a one-line error and a non-zero exit for bad input,
// with nothing written; a level and a song copy that lint clean; --force and the backup; the
// same song always giving the same files.

#include "game/DataLocation.hpp"
#include "support/ScratchDirectory.hpp"
#include "support/Unprivileged.hpp"
#include "tests/tools/chart/TestSongs.hpp"
#include "tools/chart/LevelLint.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace chart::test {
namespace {

namespace fs = std::filesystem;
using zp::test::readAll;

// What one run left behind. A status of -1 means the program did not exit by itself, for example
// because a signal ended it.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Quotes a word for the shell. Within single quotes just the quote itself is special, so it is
// closed, escaped and opened again: it's becomes 'it'\''s'. Spaces and backslashes in song names
// get through unchanged.
std::string quoted(const std::string& word)
{
    std::string text = "'";
    for (const char c : word)
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

// Runs thump-chart with the words in the current folder.
Outcome thumpChart(const std::vector<std::string>& words)
{
    std::string command = quoted(THUMP_CHART_PROGRAM);
    for (const std::string& word : words)
        command += " " + quoted(word);
    // Both files land in the current folder, outside data/, so they do not show up in a snapshot
    // of it.
    command += " >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    Outcome run;
    // std::system returns a wait status, not the exit code, so the code has to be unpacked before
    // it can be compared with 1 or 2.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readAll("out.txt");
    run.err = readAll("err.txt");
    fs::remove("out.txt");
    fs::remove("err.txt");
    return run;
}

// Every file under a folder with its contents.
std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    // Folders get a marker in place of contents, so a new empty folder also makes two snapshots
    // differ. The map sorts by path, which makes the order of the directory walk irrelevant.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[entry.path().string()] = entry.is_regular_file() ? readAll(entry.path()) : "<folder>";
    return files;
}

// A small data folder in which slot 1 is taken and slots 2 and 3 are free, with a song beside it
// that is long enough to chart.
class ThumpChartProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories("data/levels");
        fs::create_directories("data/sounds");
        scratch.writeFile("data/levels/level1.txt", "level1.ogg\n1 100\n");
        // Plain text, not sound. Tests use it to see that the game's music is left alone, and as
        // music that does not decode.
        scratch.writeFile("data/sounds/level1.ogg", "the game's own music");
        ASSERT_TRUE(TestSongs::write(TestSongs::steady("song", 120.0, 14.0), "song.wav"));
    }

    zp::test::ScratchDirectory scratch;
};

// One bad command line. The error is given without the "thump-chart: " prefix and the line end,
// which the test adds.
struct Refusal {
    const char* name;
    std::vector<std::string> words;
    std::string error;
    // 1 when the song or the data folder stands in the way, 2 when the command line itself is
    // wrong.
    int status;
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

// WithParamInterface adds GetParam() to a fixture that already derives from Test. TestWithParam
// would bring in a second Test base.
class ThumpChartRefusal : public ThumpChartProgram, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ThumpChartRefusal, SaysWhyInOneLineAndWritesNothing)
{
    // The inputs for the table's rows are made for every row, before the snapshot, and outside
    // data/.
    scratch.writeFile("notes.ogg", "level1.ogg\n1 100\n");
    ASSERT_TRUE(TestSongs::write(TestSongs::steady("short", 120.0, 5.0), "short.wav"));
    TestSong silence;
    // Filled by hand because TestSongs divides by the loudness of a song it renders, which is zero
    // here. At 48 kHz this is 12 s, above the 10 s minimum, so the refusal is for silence and not
    // for length.
    silence.samples.assign(48000 * 12, 0.0f);
    ASSERT_TRUE(TestSongs::write(silence, "silent.wav"));
    const auto before = snapshot("data");

    const Outcome run = thumpChart(GetParam().words);
    // An exact match of the whole error output, so a second line would fail as well.
    EXPECT_EQ(run.err, "thump-chart: " + GetParam().error + "\n");
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(snapshot("data"), before);
}

// The rows with status 2 are refused for their words alone; those with status 1 depend on the
// files set up above.
INSTANTIATE_TEST_SUITE_P(
    BadInput, ThumpChartRefusal,
    ::testing::Values(
        Refusal{"missing song",
                {"make", "gone.wav", "--level", "2", "--data", "data"},
                "cannot decode 'gone.wav': no such file",
                1},
        Refusal{"undecodable song",
                {"make", "notes.ogg", "--level", "2", "--data", "data"},
                "cannot decode 'notes.ogg': not a sound file this build can decode",
                1},
        Refusal{"song a folder",
                {"make", "data", "--level", "2", "--data", "data"},
                "cannot decode 'data': not a regular file",
                1},
        Refusal{"silent song", {"make", "silent.wav", "--level", "2", "--data", "data"}, "'silent.wav' is silent", 1},
        Refusal{"short song",
                {"make", "short.wav", "--level", "2", "--data", "data"},
                "'short.wav' is too short: 5.0 s, at least 10 s are needed",
                1},
        Refusal{
            "no data folder", {"make", "song.wav", "--level", "2", "--data", "nowhere"}, "no data folder 'nowhere'", 1},
        Refusal{"level without --force",
                {"make", "song.wav", "--level", "1", "--data", "data"},
                "'data/levels/level1.txt' exists; add --force to replace it (the old level is kept as "
                "level1.txt.bak)",
                1},
        Refusal{"unknown option", {"make", "song.wav", "--level", "2", "--speed", "2"}, "unknown option '--speed'", 2},
        Refusal{"slot 0", {"make", "song.wav", "--level", "0"}, "--level must be 1, 2 or 3, not '0'", 2},
        Refusal{"slot 4", {"make", "song.wav", "--level", "4"}, "--level must be 1, 2 or 3, not '4'", 2},
        Refusal{"slot 12", {"make", "song.wav", "--level", "12"}, "--level must be 1, 2 or 3, not '12'", 2},
        Refusal{"no slot", {"make", "song.wav"}, "make needs --level 1, 2 or 3", 2},
        Refusal{"slot without value", {"make", "song.wav", "--level"}, "--level needs a value", 2},
        Refusal{"unknown difficulty",
                {"make", "song.wav", "--level", "2", "--difficulty", "insane"},
                "--difficulty must be easy, normal or hard, not 'insane'",
                2},
        Refusal{"no song", {"make", "--level", "2"}, "make needs a song file", 2},
        Refusal{"two songs", {"make", "song.wav", "song.wav", "--level", "2"}, "unexpected argument 'song.wav'", 2},
        Refusal{"lint with --force", {"lint", "data/levels/level1.txt", "--force"}, "lint takes no --force", 2},
        Refusal{"no level to lint", {"lint"}, "lint needs a level file", 2},
        Refusal{"unknown command", {"chart", "song.wav"}, "unknown command 'chart'", 2},
        Refusal{"no command", {}, "no command: make or lint", 2}),
    [](const ::testing::TestParamInfo<Refusal>& row) {
        // The same rule for test names as in GoogleTest's other tables: "slot 0" becomes "slot_0".
        std::string name = row.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// Root may write anywhere, so the program has to run without root's rights for the folder's
// permissions to count.
TEST_F(ThumpChartProgram, RefusesADataFolderItCannotWrite)
{
    // The child must still be able to reach the song and the data folder by path after it has
    // given up its rights.
    testsupport::letOthersSearch(scratch.root());
    const auto before = snapshot("data");
    // The error file is made by the child, in a folder it may write.
    fs::create_directory("notes");
    fs::permissions("notes", fs::perms::all);
    // The shell moves into notes/ first, which is why the song and the data folder are named with
    // ../ and the error message shows '../data/levels'.
    const std::string command = "cd notes && " + quoted(THUMP_CHART_PROGRAM) +
                                " make ../song.wav --level 2 --data ../data >/dev/null 2>err.txt";
    const int status = testsupport::runUnprivileged([&] {
        const int result = std::system(command.c_str());
        // 80 marks a shell that did not end normally, so that it cannot pass for the expected 1.
        return WIFEXITED(result) ? WEXITSTATUS(result) : 80;
    });
    // Checked first, since otherwise a failure to drop root would look like a result of the
    // program.
    ASSERT_NE(status, testsupport::kCouldNotDropRoot);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(readAll("notes/err.txt"), "thump-chart: cannot write to '../data/levels': Permission denied\n");
    EXPECT_EQ(snapshot("data"), before);
}

TEST_F(ThumpChartProgram, WritesALevelThatLintsCleanAndSaysWhatItFound)
{
    const Outcome run = thumpChart({"make", "song.wav", "--level", "2", "--data", "data"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Note counts and times are left open, as they depend on how the charting picks notes. The
    // first beat lies at 0.37 s, and the pattern allows 0.36 for the detection. "normal" shows the
    // difficulty used when none is given.
    const std::regex expected("song\\.wav: 14\\.00 s, 120\\.0 BPM, first beat at 0\\.3[67] s\n"
                              "notes: easy [0-9]+, normal [0-9]+, hard [0-9]+\n"
                              "level 2 \\(normal\\): [0-9]+ notes, the first over its zone at [0-9.]+ s \\(zone [1-4], "
                              "frame count [0-9]+\\), the last at [0-9.]+ s \\(zone [1-4], frame count [0-9]+\\)\n"
                              "wrote data/levels/level2\\.txt and data/sounds/level2-song\\.wav\n");
    EXPECT_TRUE(std::regex_match(run.out, expected)) << run.out;
    // The song is copied byte for byte, not encoded again.
    EXPECT_EQ(readAll("data/sounds/level2-song.wav"), readAll("song.wav"));
    EXPECT_EQ(zp::test::readLines("data/levels/level2.txt").front(), "level2-song.wav");
    // The printed name is the path the command line uses below, so the library's report and the
    // program's output can be compared as text.
    const LevelLint::Report report = LevelLint::check("data/levels/level2.txt", "data/levels/level2.txt", "data");
    EXPECT_EQ(report.exitStatus(), 0) << report.lines.front();

    const Outcome lint = thumpChart({"lint", "data/levels/level2.txt", "--data", "data"});
    EXPECT_EQ(lint.status, 0);
    EXPECT_EQ(lint.out, report.lines.front() + "\n");
}

// Three versions of level 1 pass through this test: the original, the first chart and the hard
// one. Each must be read before the next run replaces it.
TEST_F(ThumpChartProgram, ForceReplacesTheLevelAndKeepsEachOldOne)
{
    const std::string original = readAll("data/levels/level1.txt");
    const Outcome first = thumpChart({"make", "song.wav", "--level", "1", "--data", "data", "--force"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find("; the old level is kept as data/levels/level1.txt.bak\n"), std::string::npos)
        << first.out;
    EXPECT_EQ(readAll("data/levels/level1.txt.bak"), original);
    const std::string charted = readAll("data/levels/level1.txt");
    EXPECT_NE(charted, original);

    const Outcome second =
        thumpChart({"make", "song.wav", "--level", "1", "--data", "data", "--force", "--difficulty", "hard"});
    ASSERT_EQ(second.status, 0) << second.err;
    // The second run must not overwrite the first backup; the level it replaces goes to .bak2.
    EXPECT_EQ(readAll("data/levels/level1.txt.bak"), original);
    EXPECT_EQ(readAll("data/levels/level1.txt.bak2"), charted);
    // The new song is copied under a name of its own, level1-song.wav, so replacing the level does
    // not touch the old music.
    EXPECT_EQ(readAll("data/sounds/level1.ogg"), "the game's own music");
}

TEST_F(ThumpChartProgram, ACopyOfAnotherSongUnderTheSameNameNeedsForce)
{
    ASSERT_EQ(thumpChart({"make", "song.wav", "--level", "2", "--data", "data"}).status, 0);
    // Another song with the same file name, so its copy would also be called level2-song.wav.
    fs::create_directory("other");
    ASSERT_TRUE(TestSongs::write(TestSongs::steady("other", 100.0, 14.0), "other/song.wav"));
    // With the level gone, the song copy is the one file in the way, and the refusal has to come
    // from it.
    fs::remove("data/levels/level2.txt");
    const auto before = snapshot("data");
    const Outcome refused = thumpChart({"make", "other/song.wav", "--level", "2", "--data", "data"});
    EXPECT_EQ(refused.err, "thump-chart: 'data/sounds/level2-song.wav' exists; add --force to replace it\n");
    EXPECT_EQ(refused.status, 1);
    // The refusal must come before anything is written: no level may be left that plays the wrong
    // song.
    EXPECT_EQ(snapshot("data"), before);
    ASSERT_EQ(thumpChart({"make", "other/song.wav", "--level", "2", "--data", "data", "--force"}).status, 0);
    EXPECT_EQ(readAll("data/sounds/level2-song.wav"), readAll("other/song.wav"));
}

TEST_F(ThumpChartProgram, TheSameSongGivesTheSameFiles)
{
    // A second data folder, so that the second run needs no --force and both results can be
    // compared side by side.
    fs::create_directories("again/levels");
    fs::create_directories("again/sounds");
    const Outcome first = thumpChart({"make", "song.wav", "--level", "3", "--data", "data", "--difficulty", "hard"});
    const Outcome second = thumpChart({"make", "song.wav", "--level", "3", "--data", "again", "--difficulty", "hard"});
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(readAll("data/levels/level3.txt"), readAll("again/levels/level3.txt"));
    EXPECT_EQ(readAll("data/sounds/level3-song.wav"), readAll("again/sounds/level3-song.wav"));
    // The last line names the data folder and so differs between the runs. Everything before it
    // must be equal.
    const auto untilWrote = [](const std::string& out) { return out.substr(0, out.find("wrote ")); };
    EXPECT_EQ(untilWrote(first.out), untilWrote(second.out));
}

TEST_F(ThumpChartProgram, ChartsOggVorbisAndFlacToo)
{
    const TestSong song = TestSongs::steady("song", 120.0, 14.0);
    for (const char* name : {"song.ogg", "song.flac"}) {
        ASSERT_TRUE(TestSongs::write(song, name));
        // Both formats go to slot 3, so the second pass needs --force to replace the first one's
        // level.
        const Outcome run = thumpChart({"make", name, "--level", "3", "--data", "data", "--force"});
        ASSERT_EQ(run.status, 0) << name << ": " << run.err;
        // The length and tempo must come out the same for both formats, although Vorbis does not
        // keep the samples exactly.
        EXPECT_EQ(run.out.rfind(std::string(name) + ": 14.00 s, 120.0 BPM", 0), 0u) << run.out;
        EXPECT_EQ(LevelLint::check("data/levels/level3.txt", "level3.txt", "data").exitStatus(), 0) << name;
    }
}

TEST_F(ThumpChartProgram, ASongsNameCannotLeadOutOfSounds)
{
    // On Linux a backslash is an ordinary character in a file name, so this is one file in Music/
    // called "..\..\Evil Name.WAV". The game reads a backslash as a folder separator, so it must
    // not reach the level file.
    const fs::path odd = "Music/..\\..\\Evil Name.WAV";
    fs::create_directories(odd.parent_path());
    fs::copy_file("song.wav", odd);
    const Outcome run = thumpChart({"make", odd.string(), "--level", "2", "--data", "data"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(zp::test::readLines("data/levels/level2.txt").front(), "level2-evil-name.wav");
    EXPECT_TRUE(fs::is_regular_file("data/sounds/level2-evil-name.wav"));
    EXPECT_EQ(LevelLint::check("data/levels/level2.txt", "level2.txt", "data").exitStatus(), 0);
}

TEST_F(ThumpChartProgram, ReportsASongWithoutABeat)
{
    ASSERT_TRUE(TestSongs::write(TestSongs::make("beatless"), "beatless.wav"));
    const Outcome run = thumpChart({"make", "beatless.wav", "--level", "2", "--data", "data"});
    // A song without a beat is still charted; the missing beat is reported but is no error.
    ASSERT_EQ(run.status, 0) << run.err;
    // The first line ends after the length, without a tempo or a first beat.
    EXPECT_EQ(
        run.out.rfind("beatless.wav: 25.00 s\nno clear beat: the notes follow the strongest onsets, not a beat\n", 0),
        0u)
        << run.out;
}

TEST_F(ThumpChartProgram, ReportsATempoChange)
{
    ASSERT_TRUE(TestSongs::write(TestSongs::make("change-100-130"), "change.wav"));
    const Outcome run = thumpChart({"make", "change.wav", "--level", "2", "--data", "data"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The change is asked for at 13 s but moves to the next whole bar. At 100 BPM a bar lasts 2.4
    // s, so the sixth bar line after 0.37 s gives 14.77 s, and the pattern allows 14 or 15. The
    // end is (.|\n)* because a dot does not match a line end.
    const std::regex change("change\\.wav: 25\\.00 s, 100\\.0 BPM, first beat at 0\\.3[67] s\n"
                            "tempo changes: 100\\.0 BPM from 0\\.3[67] s, 130\\.0 BPM from 1[45]\\.[0-9]+ s\n(.|\n)*");
    EXPECT_TRUE(std::regex_match(run.out, change)) << run.out;
}

TEST_F(ThumpChartProgram, WithoutDataItUsesTheFolderTheGameWould)
{
    // A working directory that holds the data folders is the game's data folder.
    fs::create_directories("game/sprites");
    fs::create_directories("game/levels");
    fs::create_directories("game/sounds");
    fs::copy_file("song.wav", "game/song.wav");
    // Changes the folder of the whole process, so the program and the reading of its output both
    // work from here.
    fs::current_path("game");
    const Outcome here = thumpChart({"make", "song.wav", "--level", "3"});
    EXPECT_EQ(here.status, 0) << here.err;
    // The paths have no folder in front, since the data folder is the working directory itself.
    EXPECT_NE(here.out.find("wrote levels/level3.txt and sounds/level3-song.wav\n"), std::string::npos) << here.out;
    const Outcome lint = thumpChart({"lint", "levels/level3.txt"});
    EXPECT_EQ(lint.status, 0) << lint.out;

    // Anywhere else, the data installed with the program, as for the game.
    fs::current_path(scratch.root());
    // Asks the game's own lookup where the data would be, so the expected message is right
    // wherever the program was built.
    const fs::path installed =
        ttj::DataLocation::find(scratch.root(), fs::canonical(THUMP_CHART_PROGRAM), "").dataRoot();
    const Outcome elsewhere = thumpChart({"make", "song.wav", "--level", "3"});
    // The message below can be checked just where no such folder exists; with installed data the
    // program has no reason to refuse.
    if (fs::is_directory(installed)) {
        GTEST_SKIP() << "this build's program has installed data beside it: " << installed;
    }
    EXPECT_EQ(elsewhere.err, "thump-chart: no data folder '" + installed.string() + "'\n");
    EXPECT_EQ(elsewhere.status, 1);
}

TEST_F(ThumpChartProgram, LintExitsWithTwoOnErrors)
{
    // Two errors in one file: music that does not decode and a zone outside 1 to 4.
    scratch.writeFile("data/levels/bad.txt", "level1.ogg\n7 100\n");
    const Outcome run = thumpChart({"lint", "data/levels/bad.txt", "--data", "data"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "data/levels/bad.txt:1: error: music 'level1.ogg' (data/sounds/level1.ogg): not a sound file this build "
              "can decode");
}

} // namespace
} // namespace chart::test
