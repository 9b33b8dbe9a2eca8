#include "engine/core/LogManager.hpp"

#include "support/ScratchDirectory.hpp"

#include <gtest/gtest.h>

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

constexpr const char* kLogFile = "zephrin.log";

class LogManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        log.setTimeSource([] { return TimeOfDay{9, 5, 3, 42}; });
    }
    void TearDown() override { log.shutDown(); }

    zp::test::ScratchDirectory scratch;
    LogManager& log = LogManager::instance();
};

TEST_F(LogManagerTest, StartUpEmptiesALogLeftByAnEarlierRun)
{
    {
        std::ofstream earlier(kLogFile);
        earlier << "10:00:00.000 | an earlier run\n";
    }
    EXPECT_EQ(log.startUp(), 0);
    EXPECT_TRUE(log.isStarted());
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
    const Case cases[] = {
        {{9, 5, 3, 42}, "09:05:03.042 | tick"},
        {{0, 0, 0, 0}, "00:00:00.000 | tick"},
        {{23, 59, 59, 999}, "23:59:59.999 | tick"},
        {{12, 30, 7, 5}, "12:30:07.005 | tick"},
    };
    log.startUp();
    Lines expected;
    for (const Case& row : cases) {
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
    ASSERT_EQ(lines.size(), 1u);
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
    EXPECT_EQ(written, static_cast<int>(first.size()));
    EXPECT_EQ(counted, static_cast<int>(second.size()));
    EXPECT_EQ(readLines(kLogFile), (Lines{"09:05:03.042 | " + first, "09:05:03.042 | " + second}));
}

TEST_F(LogManagerTest, LongMessagesAreWrittenInFull)
{
    const std::string longText(3000, 'x');
    log.startUp();
    EXPECT_EQ(log.logMessage("<%s>", longText.c_str()), 3002);
    EXPECT_EQ(readAll(kLogFile), "09:05:03.042 | <" + longText + ">\n");
}

TEST_F(LogManagerTest, EachLineIsInTheFileAsSoonAsItIsWritten)
{
    log.startUp();
    log.logMessage("one");
    EXPECT_EQ(readLines(kLogFile), (Lines{"09:05:03.042 | one"}));
    log.logMessage("two");
    EXPECT_EQ(readLines(kLogFile), (Lines{"09:05:03.042 | one", "09:05:03.042 | two"}));
}

TEST_F(LogManagerTest, NothingIsWrittenBeforeStartUp)
{
    log.shutDown(); // closing a file that was never opened is harmless
    log.logMessage("too early %s", "really");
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
    std::filesystem::create_directory(kLogFile);
    EXPECT_EQ(log.startUp(), -1);
    EXPECT_TRUE(log.isStarted());
    log.logMessage("dropped");
    log.shutDown();
    EXPECT_TRUE(std::filesystem::is_empty(kLogFile));
}

TEST_F(LogManagerTest, WritesToTheFileChosenBeforeStartUp)
{
    std::filesystem::create_directory("state");
    log.setFilePath("state/game.log");
    EXPECT_EQ(log.startUp(), 0);
    EXPECT_TRUE(log.isFileOpen());
    log.logMessage("elsewhere");
    log.shutDown();
    EXPECT_FALSE(log.isFileOpen());
    log.setFilePath(kLogFile);

    EXPECT_EQ(readLines("state/game.log"), (Lines{"09:05:03.042 | elsewhere"}));
    EXPECT_FALSE(std::filesystem::exists(kLogFile));
}

TEST_F(LogManagerTest, DefaultFileIsTheLogFileNameInTheWorkingDirectory)
{
    EXPECT_EQ(log.getFilePath(), std::filesystem::path(kLogFile));
}

} // namespace
