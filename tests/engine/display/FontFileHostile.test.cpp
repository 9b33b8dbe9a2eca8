// Something other than a font where "zp-font.ttf" should be: the display reports it with its
// log line and stays unstarted, with its window open, instead of hanging or crashing.

#include "engine/core/EngineConstants.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/display/DisplayManager.hpp"
#include "tests/engine/display/DisplayTestSupport.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace zp {
namespace {

using test::logLines;
using test::ScratchDirectory;

// Binary mode keeps the bytes as given, with no newline translation. The stream closes on return,
// so the data is in the file before a caller resizes it.
void writeBytes(const std::string& bytes)
{
    std::ofstream out(kFontFile, std::ios::binary);
    out << bytes;
}

struct Case {
    const char* name;
    std::function<void()> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the readable name when a case
// fails.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// The functions run inside the test body, not when this table is built. Opening a pipe that has no
// writer can block, which is how a load could hang. The header string passes its length, 8,
// because it starts with a NUL and would otherwise come out empty.
const std::vector<Case> kCases = {
    {"a folder", [] { std::filesystem::create_directory(kFontFile); }},
    {"a pipe", [] { ASSERT_EQ(mkfifo(kFontFile, 0600), 0); }},
    {"an empty file", [] { writeBytes(""); }},
    {"NUL bytes", [] { writeBytes(std::string(4096, '\0')); }},
    {"a sprite file", [] { writeBytes("1\n3\n1\n1\nred\nabc\n"); }},
    {"a TrueType header and nothing after it", [] { writeBytes(std::string("\0\1\0\0\0\x10\0\x80", 8)); }},
    {"a hundred megabytes of junk",
     [] {
         // resize_file() needs an existing file, and pads the few junk bytes with zeros up to
         // 100,000,000.
         writeBytes("\xff\xfe junk");
         std::filesystem::resize_file(kFontFile, 100u * 1000u * 1000u);
     }},
};

class FontFileHostile : public ::testing::TestWithParam<Case> {};

TEST_P(FontFileHostile, IsReportedAndTheDisplayStaysUnstarted)
{
    // Has to exist before make() creates anything.
    ScratchDirectory scratch;
    GetParam().make();
    ASSERT_EQ(LogManager::instance().startUp(), 0);
    DisplayManager& display = DisplayManager::instance();

    EXPECT_EQ(display.startUp(), -1);

    EXPECT_EQ(logLines(),
              std::vector<std::string>{"zp::DisplayManager::startUp(): Could not open font file zp-font.ttf"});
    EXPECT_FALSE(display.isStarted());
    ASSERT_NE(display.renderWindow(), nullptr);
    EXPECT_TRUE(display.renderWindow()->isOpen());
}

INSTANTIATE_TEST_SUITE_P(Files, FontFileHostile, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& testInfo) {
                             // The index is used because test names may not contain the spaces
                             // found in the case names.
                             return "Case" + std::to_string(testInfo.index);
                         });

} // namespace
} // namespace zp
