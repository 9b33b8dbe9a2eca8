/*
 * Checks the singleton log against real files in a scratch directory, under a fixed time of day so
 * that whole file contents can be compared. The first tests follow a log through opening, writing
 * and closing. The later ones make opening or writing fail with a directory, a lock, a pipe and a
 * file-size limit, and check that existing content survives and that lost lines are reported. As
 * the log object is shared by the tests, the fixture closes it after each one.
 */
#include "engine/core/LogManager.hpp"

#include "support/ScratchDirectory.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

using zp::LogManager;
using zp::TimeOfDay;
using zp::test::readAll;
using zp::test::readLines;
using Lines = std::vector<std::string>;

// A relative name equal to the log's default path, so the file lands in the current working
// directory.
constexpr const char* kLogFile = "zephrin.log";

class LogManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Single-digit values, so a stamp without zero padding would show: this one prints as
        // 09:05:03.042.
        log.setTimeSource([] { return TimeOfDay{9, 5, 3, 42}; });
    }
    // Runs before the fixture's members are destroyed, so the file is closed before the scratch
    // directory goes. Several tests have already shut the log down by then; a second call changes
    // nothing.
    void TearDown() override { log.shutDown(); }

    zp::test::ScratchDirectory scratch;
    LogManager& log = LogManager::instance();
};

TEST_F(LogManagerTest, StartUpEmptiesALogLeftByAnEarlierRun)
{
    {
        // The inner block closes the stream, so the text is on file before startUp runs.
        std::ofstream earlier(kLogFile);
        earlier << "10:00:00.000 | an earlier run\n";
    }
    EXPECT_EQ(log.startUp(), 0);
    EXPECT_TRUE(log.isStarted());
    // The old content goes at start-up, not with the first message.
    EXPECT_EQ(readAll(kLogFile), "");

    log.logMessage("first line");
    EXPECT_EQ(readAll(kLogFile), "09:05:03.042 | first line\n");
}

TEST_F(LogManagerTest, EveryLineStartsWithItsTimeStampAndSeparator)
{
    struct Case {
        TimeOfDay time;
        const char* line;
    };
    // Covers the smallest and largest time of day and the padding: 7 seconds become 07 and 5
    // milliseconds become 005.
    const Case cases[] = {
        {{9, 5, 3, 42}, "09:05:03.042 | tick"},
        {{0, 0, 0, 0}, "00:00:00.000 | tick"},
        {{23, 59, 59, 999}, "23:59:59.999 | tick"},
        {{12, 30, 7, 5}, "12:30:07.005 | tick"},
    };
    log.startUp();
    Lines expected;
    for (const Case& row : cases) {
        // The time source is asked for each message, so it can change while the log is open. The
        // lambda holds its own copy of the time.
        log.setTimeSource([time = row.time] { return time; });
        log.logMessage("tick");
        expected.push_back(row.line);
    }
    EXPECT_EQ(readLines(kLogFile), expected);
}

TEST_F(LogManagerTest, WallClockStampHasTheFixedLayout)
{
    log.setTimeSource(nullptr); // back to the local time of day
    log.startUp();
    log.logMessage("now");
    const Lines lines = readLines(kLogFile);
    // An assertion, because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u);
    // The real time is unknown, so the whole line is matched against a pattern that accepts hours
    // 00 to 23.
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]\.[0-9]{3} \| now)")))
        << lines[0];
}

TEST_F(LogManagerTest, ExpandsTheFormatAndReturnsTheLengthOfTheMessageAlone)
{
    log.startUp();
    const int written = log.logMessage("Loading '%s' from file '%s'", "hand_left", "sprites\\LARGE-HAND-left.txt");
    const int counted = log.logMessage("Spawned %d notes, %d left", 12, 3);

    const std::string first = "Loading 'hand_left' from file 'sprites\\LARGE-HAND-left.txt'";
    const std::string second = "Spawned 12 notes, 3 left";
    // The result leaves out the 15-character stamp and separator and the newline. The second
    // message returns 24, while its line takes 15 + 24 + 1 = 40 bytes.
    EXPECT_EQ(written, static_cast<int>(first.size()));
    EXPECT_EQ(counted, static_cast<int>(second.size()));
    EXPECT_EQ(readLines(kLogFile), (Lines{"09:05:03.042 | " + first, "09:05:03.042 | " + second}));
}

TEST_F(LogManagerTest, LongMessagesAreWrittenInFull)
{
    const std::string longText(3000, 'x');
    log.startUp();
    // 3000 characters plus the two brackets; nothing is cut to a fixed buffer size.
    EXPECT_EQ(log.logMessage("<%s>", longText.c_str()), 3002);
    EXPECT_EQ(readAll(kLogFile), "09:05:03.042 | <" + longText + ">\n");
}

TEST_F(LogManagerTest, EachLineIsInTheFileAsSoonAsItIsWritten)
{
    log.startUp();
    log.logMessage("one");
    // Read while the log is still open, so a line left in a buffer inside the process would be
    // missing here.
    EXPECT_EQ(readLines(kLogFile), (Lines{"09:05:03.042 | one"}));
    log.logMessage("two");
    EXPECT_EQ(readLines(kLogFile), (Lines{"09:05:03.042 | one", "09:05:03.042 | two"}));
}

TEST_F(LogManagerTest, NothingIsWrittenBeforeStartUp)
{
    log.shutDown(); // closing a file that was never opened is harmless
    log.logMessage("too early %s", "really");
    // A message sent before start-up does not create the file either.
    EXPECT_FALSE(std::filesystem::exists(kLogFile));
    EXPECT_FALSE(log.isStarted());

    log.startUp();
    log.logMessage("in time");
    EXPECT_EQ(readLines(kLogFile), (Lines{"09:05:03.042 | in time"}));
}

TEST_F(LogManagerTest, NothingIsWrittenAfterShutDown)
{
    log.startUp();
    log.logMessage("last");
    log.shutDown();
    EXPECT_FALSE(log.isStarted());
    log.logMessage("after the end");
    log.shutDown();
    EXPECT_EQ(readLines(kLogFile), (Lines{"09:05:03.042 | last"}));
}

TEST_F(LogManagerTest, StartUpReportsAFileThatCannotBeOpened)
{
    // A directory under the log's name makes opening it for writing fail, whatever the user's
    // permissions.
    std::filesystem::create_directory(kLogFile);
    EXPECT_EQ(log.startUp(), -1);
    // Started and open are separate states: after a failed open the manager counts as started and
    // drops its messages.
    EXPECT_TRUE(log.isStarted());
    log.logMessage("dropped");
    log.shutDown();
    EXPECT_TRUE(std::filesystem::is_empty(kLogFile));
}

TEST_F(LogManagerTest, AFileLockedByAnotherWriterIsLeftAsItIs)
{
    {
        std::ofstream other(kLogFile);
        other << "10:00:00.000 | the other game\n";
    }
    // A lock on another open file of the same name conflicts as another process's would.
    const int other = ::open(kLogFile, O_WRONLY);
    ASSERT_GE(other, 0);
    // LOCK_NB makes the test fail at once instead of waiting if the lock is already taken.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    EXPECT_EQ(log.startUp(), -1);
    EXPECT_TRUE(log.isInUseElsewhere());
    log.logMessage("dropped");
    // Unchanged content means the lock is tried before the file is emptied. Truncating while
    // opening would wipe the other writer's text.
    EXPECT_EQ(readAll(kLogFile), "10:00:00.000 | the other game\n");

    ::close(other);
    // Closing the descriptor released the lock. startUp may follow a failed start without a
    // shutDown in between, and now it empties the file as usual.
    EXPECT_EQ(log.startUp(), 0);
    EXPECT_FALSE(log.isInUseElsewhere());
    log.logMessage("ours now");
    EXPECT_EQ(readAll(kLogFile), "09:05:03.042 | ours now\n");
}

TEST_F(LogManagerTest, OnlyARegularFileIsOpenedAndNeverWithWaiting)
{
    ASSERT_EQ(::mkfifo(kLogFile, 0600), 0);
    EXPECT_EQ(log.startUp(), -1); // would wait for a reader for ever
    EXPECT_FALSE(log.isInUseElsewhere());

    // With a reader the pipe opens, and is still refused.
    const int reader = ::open(kLogFile, O_RDONLY | O_NONBLOCK);
    // The reader opened with O_NONBLOCK because a plain open would wait for a writer.
    ASSERT_GE(reader, 0);
    EXPECT_EQ(log.startUp(), -1);
    log.logMessage("dropped");
    char byte = 0;
    // Zero means end of file: nothing was written and no writer holds the pipe. A write end still
    // open would give -1 here, and a logged byte would give 1.
    EXPECT_EQ(::read(reader, &byte, 1), 0) << "the log was written into the pipe";
    ::close(reader);
}

// A file-size limit stands in for a full disk: a write past it fails part-way, as there.
class FullLogTest : public LogManagerTest {
protected:
    // Changes the soft limit and keeps the hard one, so the limit can be raised again later. A
    // write past it also raises SIGXFSZ, which ends a process by default; the test relies on the
    // write returning an error instead.
    void limitFileSize(rlim_t bytes)
    {
        rlimit limit{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        limit.rlim_cur = bytes;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
};

TEST_F(FullLogTest, ALineThatDoesNotFitIsLeftOutWholeAndWritingResumesWithTheLostCount)
{
    // Long enough that the limit leaves room for the captured standard error, a file as well.
    const std::string first(200, 'f');
    log.startUp();
    log.logMessage("%s", first.c_str());
    const std::string fits = "09:05:03.042 | " + first + "\n";
    // The first line takes 15 + 200 + 1 = 216 bytes, so the limit is 226 and ten bytes remain. The
    // captured report of 104 bytes fits under the same limit.
    limitFileSize(fits.size() + 10);

    testing::internal::CaptureStderr();
    log.logMessage("a line too long for the room that is left");
    // Even this needs 15 + 5 + 1 = 21 bytes, so it is lost like its neighbours.
    log.logMessage("short");
    log.logMessage("another line too long for what is left");
    const std::string reported = testing::internal::GetCapturedStderr();
    // Three lines are lost but reported once, on standard error, because the log itself cannot
    // take the report.
    EXPECT_EQ(reported, "Could not write the log file zephrin.log: File too large. "
                        "Lines are lost until it can be written again.\n");
    // The ten bytes that did fit must not stay behind, or the next line would be joined to a
    // fragment.
    EXPECT_EQ(readAll(kLogFile), fits);

    limitFileSize(RLIM_INFINITY);
    testing::internal::CaptureStderr();
    // The first message that fits again is preceded by the count of lost lines, under its own
    // stamp.
    log.logMessage("room again");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(readLines(kLogFile), (Lines{"09:05:03.042 | " + first,
                                          "09:05:03.042 | zp::LogManager::logMessage(): Error: 3 lines could not be "
                                          "written",
                                          "09:05:03.042 | room again"}));

    // A second outage is reported again.
    limitFileSize(readAll(kLogFile).size());
    testing::internal::CaptureStderr();
    log.logMessage("lost");
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

TEST_F(LogManagerTest, WritesToTheFileChosenBeforeStartUp)
{
    // The parent directory is made first, since this test is about the chosen path and not about
    // creating folders.
    std::filesystem::create_directory("state");
    log.setFilePath("state/game.log");
    EXPECT_EQ(log.startUp(), 0);
    EXPECT_TRUE(log.isFileOpen());
    log.logMessage("elsewhere");
    log.shutDown();
    EXPECT_FALSE(log.isFileOpen());
    // The path outlives shutDown in the shared log object, so it is set back for tests that expect
    // the default.
    log.setFilePath(kLogFile);

    EXPECT_EQ(readLines("state/game.log"), (Lines{"09:05:03.042 | elsewhere"}));
    EXPECT_FALSE(std::filesystem::exists(kLogFile));
}

TEST_F(LogManagerTest, DefaultFileIsTheLogFileNameInTheWorkingDirectory)
{
    EXPECT_EQ(log.getFilePath(), std::filesystem::path(kLogFile));
}

} // namespace
