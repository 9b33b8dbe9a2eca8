/*
 * Feeds single lines to LevelLine::parse() and checks the zone and frame count it reads, or the
 * fault it sets. Two tables divide the input: lines that are notes, where the fault text must be
 * empty, and lines that are not, each with its exact reason. The same reason texts turn up in the
 * level loader's log lines, so changing one here affects those tests too.
 */
#include "game/LevelLine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ttj;

namespace {

struct NoteCase {
    std::string line;
    int zone;
    int frameCount;
};

TEST(LevelLine, ReadsZoneFromFirstCharacterAndFrameCountFromThird)
{
    // The two numbers are read independently, the zone from index 0 and the frame count from index
    // 2. In "123 45" index 2 holds the 3, so the frame count is 3 and the 45 is ignored. In
    // "99999999999 5" the zone is held at the int limit, while the nine digits left from index 2
    // give 999999999.
    const std::vector<NoteCase> cases = {
        {"3 240", 3, 240},
        {"3,240", 3, 240},   // the separator is never examined
        {"12 300", 12, 300}, // a long zone is read whole, the frame count still from index 2
        {"123 45", 123, 3},
        {"1 240 and a comment", 1, 240},
        {"1 240abc", 1, 240},
        {"x 100", 0, 100}, // no leading digits: zone 0
        {"2 0", 2, 0},
        {"1 -5", 1, -5},
        {"4 +7", 4, 7},
        {"1 \t 60", 1, 60},
        {"-1 5", -1, 5},
        {"1 2147483647", 1, 2147483647},
        {"1 -2147483648", 1, -2147483647 - 1},
        {"99999999999 5", 2147483647, 999999999}, // a zone too large is held at the limit
    };
    for (const NoteCase& c : cases) {
        const LevelLine parsed = LevelLine::parse(c.line);
        EXPECT_TRUE(parsed.isNote()) << c.line;
        EXPECT_EQ(parsed.zone, c.zone) << c.line;
        EXPECT_EQ(parsed.frameCount, c.frameCount) << c.line;
        EXPECT_STREQ(parsed.faultText(), "") << c.line;
    }
}

struct FaultCase {
    std::string line;
    LevelLine::Fault fault;
    const char* text;
};

TEST(LevelLine, MarksLinesOutsideTheGrammarWithTheirReason)
{
    // Length is judged before content: two spaces are too short, while three are long enough and
    // fail for want of a number. A sign counts only with a digit right after it, so "1 +x5" has no
    // frame count. Unlike a zone, a frame count one past either int limit is refused and not held
    // at the limit.
    const std::vector<FaultCase> cases = {
        {"", LevelLine::Fault::Blank, "blank line"},
        {"1", LevelLine::Fault::TooShort, "fewer than three characters"},
        {"1 ", LevelLine::Fault::TooShort, "fewer than three characters"},
        {"  ", LevelLine::Fault::TooShort, "fewer than three characters"},
        {"1 x", LevelLine::Fault::NoFrameCount, "no frame count"},
        {"   ", LevelLine::Fault::NoFrameCount, "no frame count"},
        {"1 -", LevelLine::Fault::NoFrameCount, "no frame count"},
        {"1 +x5", LevelLine::Fault::NoFrameCount, "no frame count"},
        {"1 2147483648", LevelLine::Fault::FrameCountOutOfRange, "frame count does not fit an int"},
        {"1 -2147483649", LevelLine::Fault::FrameCountOutOfRange, "frame count does not fit an int"},
        {"1 99999999999999999999999999", LevelLine::Fault::FrameCountOutOfRange, "frame count does not fit an int"},
    };
    for (const FaultCase& c : cases) {
        const LevelLine parsed = LevelLine::parse(c.line);
        // Quotes around the line make empty and all-space input visible in a failure message.
        EXPECT_FALSE(parsed.isNote()) << '"' << c.line << '"';
        EXPECT_EQ(parsed.fault, c.fault) << '"' << c.line << '"';
        // Compares the characters; comparing the two pointers would say nothing about the text.
        EXPECT_STREQ(parsed.faultText(), c.text) << '"' << c.line << '"';
    }
}

} // namespace
