// Damaged, hostile and misplaced level files: each is reported in the log, stores nothing it
// should not, leaves no file open, and the game goes on running frames.

#include "LevelPlay.hpp"

#include "engine/display/ViewObject.hpp"
#include "game/Level.hpp"
#include "game/LevelOneScene.hpp"

#include "support/Unprivileged.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace ttj;

namespace {

using gametest::writeFile;
using namespace std::string_literals;

// The same file in two spellings. Game code takes the backslash form, while std::filesystem and
// the POSIX calls here need forward slashes, because a backslash is an ordinary name character to
// them.
constexpr const char* kFile = "levels\\level1.txt";
constexpr const char* kFilePath = "levels/level1.txt";
const std::string kMusicError = "zp::Music::loadMusic(): Error: Could not open file '";
const std::string kMusicUnloaded = "zp::ResourceManager::loadMusic(): Unable to load from file";

// The two log lines that one failed music load leaves, in the order they are written. Because
// whole logs are compared, both the order and the count matter.
std::vector<std::string> musicErrors(const std::string& name)
{
    return {kMusicError + name + "'", kMusicUnloaded};
}

std::string skipped(int line, const char* why)
{
    return "Level::loadFile(): Skipped line " + std::to_string(line) + " of 'levels\\level1.txt': " + why;
}

// Counts this process's descriptors through /proc/self/fd, so it needs Linux. The iterator's own
// descriptor is included in each count, so only a comparison of two results means anything, not a
// single number.
int openFileCount()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// Joins the parts in the order given, which has to be the order in which the load logs them.
std::vector<std::string> concat(std::vector<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Lines of bytes from outside ASCII and its digits, so none of them can read as a note.
std::string binaryJunk(int lines)
{
    std::string junk;
    // A fixed seed gives the same bytes on each run, so the expected log can be built from the
    // same string that is written to the file.
    unsigned state = 12345;
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < 40; ++i) {
            // Unsigned arithmetic wraps around by definition, so overflow is harmless here.
            state = state * 1103515245u + 12345u;
            // Setting the top bit puts each byte in the range 0x80 to 0xff. None can be a line
            // feed, so each junk line is exactly 40 bytes long before its own line feed.
            junk.push_back(static_cast<char>(0x80 | ((state >> 16) & 0x7f)));
        }
        junk.push_back('\n');
    }
    return junk;
}

// One damaged file and what loading it must leave behind. The file and the expected log are
// functions so that they run inside the test body, not while the table is being built at program
// start.
struct Case {
    const char* name;
    std::function<void()> make;                    // writes levels\level1.txt (or what stands in its place)
    int notes;                                     // notes read; 0 leaves the level finished at once
    std::function<std::vector<std::string>()> log; // every log line the load writes
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on failure instead
// of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// The line built from this brings its file to 1,000,035 bytes, still below the limit of 1,048,576,
// so the file must be read and not refused.
const std::string kMillionSpaces(1000000, ' ');
const std::string kJunk = binaryJunk(30);

// clang-format off
const std::vector<Case> kCases = {
    {"truncated in the music line", [] { writeFile(kFile, "son"); }, 0, [] { return musicErrors("sounds\\son"); }},
    {"truncated in a note line",
     [] { writeFile(kFile, "song.ogg\n1 10\n2"); },
     1,
     [] { return concat({musicErrors("sounds\\song.ogg"), {skipped(3, "fewer than three characters")}}); }},
    {"binary junk, every line reported up to twenty, then counted",
     [] { writeFile(kFile, kJunk); },
     0,
     [] {
         // The first junk line is taken as the music name whatever its bytes, so its 40 characters
         // without the line feed appear in the music error.
         std::vector<std::string> lines = musicErrors("sounds\\" + kJunk.substr(0, 40));
         for (int line = 2; line <= 21; ++line)
             lines.push_back(skipped(line, "no frame count"));
         lines.push_back("Level::loadFile(): Skipped 9 more lines of 'levels\\level1.txt'");
         return lines;
     }},
    {"a hundred megabytes",
     [] {
         // An ofstream does not create missing folders, so the folder has to come first.
         std::filesystem::create_directories("levels");
         std::ofstream out(kFilePath, std::ios::binary);
         out << "song.ogg\n1 10\n";
         // Closing flushes the two text lines to disk before the file is resized, so they stand at
         // its start.
         out.close();
         // Growing the file fills the rest with zero bytes without writing them out one by one.
         std::filesystem::resize_file(kFilePath, 100u * 1000u * 1000u);
     },
     0,
     [] {
         // The file is refused whole: the valid note at its start is not read either, and the
         // music name stays empty, which leaves the folder alone in the error.
         return concat({{"Level::loadFile(): File 'levels\\level1.txt' is too large: 100000000 bytes, at most 1048576"},
                        musicErrors("sounds\\")});
     }},
    {"a note line of a million characters, still under the size limit",
     [] { writeFile(kFile, "song.ogg\n2 240" + kMillionSpaces + "\n1 99999999999\n3 300\n"); },
     2,
     [] { return concat({musicErrors("sounds\\song.ogg"), {skipped(3, "frame count does not fit an int")}}); }},
    {"NUL bytes",
     [] { writeFile(kFile, "song.ogg\n1\0" "100\n\0\0\0\n4 2\0" "00\n"s); },
     2,
     [] { return concat({musicErrors("sounds\\song.ogg"), {skipped(3, "no frame count")}}); }},
    {"bytes that are not UTF-8",
     [] { writeFile(kFile, "song\xff.ogg\n1\xa0" "100\n\xc3\x28 5\n\xfe\xfe\xfe\n"); },
     2,
     [] { return concat({musicErrors("sounds\\song\xff.ogg"), {skipped(4, "no frame count")}}); }},
    {"a folder in its place", [] { std::filesystem::create_directories(kFilePath); }, 0,
     [] { return musicErrors("sounds\\"); }},
    {"a pipe in its place",
     [] {
         std::filesystem::create_directories("levels");
         // Opening a pipe for reading normally blocks until a writer appears, and none does here,
         // so a load that simply opened it would hang the test. A failed ASSERT leaves just this
         // lambda, not the test.
         ASSERT_EQ(mkfifo(kFilePath, 0600), 0);
     },
     0, [] { return musicErrors("sounds\\"); }},
    {"music named by a level file",
     [] {
         // The named file really exists, so the music load fails on what the name is or on the
         // content, not because nothing is there.
         writeFile("levels\\level2.txt", "song.ogg\n1 10\n");
         writeFile(kFile, "..\\levels\\level2.txt\n1 10\n");
     },
     1, [] { return musicErrors("sounds\\..\\levels\\level2.txt"); }},
    {"music named by the level file itself", [] { writeFile(kFile, "..\\levels\\level1.txt\n1 10\n"); }, 1,
     [] { return musicErrors("sounds\\..\\levels\\level1.txt"); }},
    {"music named by a sprite file",
     [] { writeFile(kFile, "..\\sprites\\player.txt\n1 10\n"); },
     1, [] { return musicErrors("sounds\\..\\sprites\\player.txt"); }},
};
// clang-format on

class LevelFileHostile : public gametest::LevelPlay, public ::testing::WithParamInterface<Case> {};

// Runs each case through the real scene switch and compares the state before and after. The log
// must match in full, so one unexpected line fails the case as surely as a missing one.
TEST_P(LevelFileHostile, IsReportedStoresNothingClosesTheFileAndTheGameGoesOn)
{
    const Case& c = GetParam();
    // Names reaching out of the sounds folder need the folder to be there.
    std::filesystem::create_directories("sounds");
    // The file is made before the log, descriptors and music are measured, so nothing done while
    // making it is counted against the load.
    c.make();
    const std::size_t linesBefore = logLines().size();
    const int filesOpen = openFileCount();
    const int musicBefore = zp::ResourceManager::instance().getMusicCount();

    zp::GameManager::instance().switchToScene(LevelOneScene::instance());
    const Level* level = &currentLevel();

    std::vector<std::string> written = logLines();
    // Drops the lines that were there before the switch, leaving just what this load wrote.
    written.erase(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(linesBefore));
    EXPECT_EQ(written, c.log());
    EXPECT_EQ(openFileCount(), filesOpen);
    EXPECT_EQ(zp::ResourceManager::instance().getMusicCount(), musicBefore);
    EXPECT_EQ(zp::ResourceManager::instance().findMusic(Level::kMusicLabel), nullptr);
    EXPECT_EQ(level->getNoteCount(), c.notes);
    EXPECT_EQ(level->getNotesRemaining(), c.notes);
    EXPECT_EQ(level->isFinished(), c.notes == 0);

    // The game goes on: frames run, and a level with nothing to play ends by itself.
    advance(Level::kEndCounts);
    // After kEndCounts steps a level without notes has returned to the menu and its Level object
    // is gone. A level with notes must still be running, which shows that the early end comes from
    // the empty schedule alone.
    EXPECT_EQ(inMenu(), c.notes == 0);
    EXPECT_EQ(countOfType("Level"), c.notes == 0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Files, LevelFileHostile, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& testInfo) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and the case names contain spaces, so the index is used.
                             return "Case" + std::to_string(testInfo.index);
                         });

// A plain TEST_F on the parameterised fixture: it runs once and has no parameter, so GetParam()
// must not be called here.
TEST_F(LevelFileHostile, FileWithoutReadPermissionReadsAsEmpty)
{
    writeFile(kFile, "song.ogg\n1 10\n");
    ASSERT_EQ(chmod(kFilePath, 0), 0);
    // Reaching a file needs search permission on each folder above it. Without this the other user
    // would fail at the folders, and the file's own mode would not be tested.
    testsupport::letOthersSearch(folder);
    testsupport::letOthersSearch("levels");
    const std::size_t linesBefore = logLines().size();

    // The lambda reports through its result: 0 for an empty finished level without music, 1 for
    // anything else, 3 when the file could be read after all. Root ignores the file mode, which is
    // why the load runs as another user.
    const int result = testsupport::runUnprivileged([] {
        if (access(kFilePath, R_OK) == 0)
            return 3; // this user reads it all the same
        auto* level = new Level;
        level->loadFile(kFile);
        const bool empty = level->getNoteCount() == 0 && level->isFinished() &&
                           zp::ResourceManager::instance().findMusic(Level::kMusicLabel) == nullptr;
        return empty ? 0 : 1;
    });
    ASSERT_NE(result, testsupport::kCouldNotDropRoot);
    ASSERT_NE(result, 3) << "the file is readable without read permission";
    EXPECT_EQ(result, 0);

    std::vector<std::string> written = logLines();
    written.erase(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(linesBefore));
    // The log is the same as for a missing file: the music name stays empty, and the Level reports
    // nothing itself.
    EXPECT_EQ(written, musicErrors("sounds\\"));
}

// More notes on one frame than the world can hold: those it cannot take in would never move,
// leave or be deleted. They are counted as missed at once, so the level still ends.
TEST_F(LevelFileHostile, NotesTheFullWorldCannotTakeAreMissedAtOnce)
{
    constexpr int kNotes = 1100;
    std::string text = "song.ogg\n";
    for (int i = 0; i < kNotes; ++i)
        text += "1 1\n";
    Level& level = playLevelOne(text);
    // Measured after the load, so the objects the scene has already placed in the world are taken
    // off the space left for notes.
    const int room = zp::ObjectList::kMaxObjects - zp::WorldManager::instance().getUpdates().getCount();

    advance(2); // frame count 1 is spawned on the second step

    // The logged frame is 1 - 90 = -89, the same distance of 90 that overZone() adds.
    const int spawned = static_cast<int>(linesStartingWith("Spawned Note with FrameCount 1 on frame -89").size());
    EXPECT_EQ(spawned, room);
    EXPECT_EQ(countOfType("Note"), room);
    EXPECT_EQ(linesStartingWith("Level::spawnDueNotes()"),
              std::vector<std::string>{"Level::spawnDueNotes(): World full: " + std::to_string(kNotes - room) +
                                       " notes with FrameCount 1 counted as missed"});
    // Notes that found no place are already taken off. If there were room for 1000, the other 100
    // would be missed at once and 1000 would remain.
    EXPECT_EQ(level.getNotesRemaining(), room);
    EXPECT_EQ(level.getRemainingView()->getValue(), room);

    // The notes that did spawn fly past their zone and are missed; then the level ends.
    for (int chunk = 0; chunk < 8 && !inMenu(); ++chunk)
        advance(50);
    // The loop gives the level at most 8 * 50 = 400 further steps and stops early once the menu is
    // reached, so a level that never ends fails here instead of looping forever.
    EXPECT_TRUE(inMenu());
    EXPECT_EQ(countOfType("Note"), 0);
}

} // namespace
