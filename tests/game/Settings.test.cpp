/*
 * Tests how Settings loads and saves the audio offset, using real files under a scratch folder
 * that XDG_CONFIG_HOME points to. The fixture redirects the configuration folder and starts the
 * log, so a case can write a settings file, load it, then compare both the offset and the text
 * logged. A table drives the load cases, and the last tests cover saving, including a folder that
 * cannot be created.
 */
#include "game/Settings.hpp"

#include "engine/core/EngineConstants.hpp"
#include "engine/core/LogManager.hpp"
#include "support/ScratchDirectory.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

using namespace ttj;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The final 1 overwrites a value already in the environment, so the paths built by file()
        // and by Settings agree.
        setenv("XDG_CONFIG_HOME", scratch.root().c_str(), 1);
        zp::LogManager::instance().startUp();
    }
    void TearDown() override { zp::LogManager::instance().shutDown(); }

    std::filesystem::path file() const { return scratch.root() / "thump-tap-jab" / "settings"; }
    void writeSettings(const std::string& text) const
    {
        std::filesystem::create_directories(file().parent_path());
        std::ofstream(file()) << text;
    }
    // The log is written line by line, so it can be read while open.
    static std::string log()
    {
        std::ifstream in(zp::kLogFileName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so the log is shut
    // down before its folder is removed.
    zp::test::ScratchDirectory scratch;
};

TEST_F(SettingsTest, TheFileIsInTheConfigFolder)
{
    EXPECT_EQ(Settings::file(), file());
}

TEST_F(SettingsTest, NoFileGivesTheDefaultsQuietlyAndCreatesNothing)
{
    EXPECT_EQ(Settings::load().getAudioOffsetMs(), Settings::kDefaultAudioOffsetMs);
    EXPECT_EQ(log().find("Settings"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file().parent_path()));
}

struct ValueCase {
    const char* text;
    int offset;
    const char* logLine; // empty: none
};

// GoogleTest finds this by argument type and shows the settings text for a failing case instead of
// raw bytes.
void PrintTo(const ValueCase& c, std::ostream* out)
{
    *out << c.text;
}

class SettingsValue : public SettingsTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SettingsValue, IsReadClampedOrReplacedWithALogLine)
{
    const ValueCase& c = GetParam();
    writeSettings(c.text);
    EXPECT_EQ(Settings::load().getAudioOffsetMs(), c.offset) << c.text;
    std::string expected = c.logLine;
    // The scratch folder's name is known only at run time, so the table holds the four-letter
    // placeholder PATH, replaced here by the real file.
    const std::string::size_type at = expected.find("PATH");
    if (at != std::string::npos)
        expected.replace(at, 4, file().string());
    const std::string text = log();
    // An expected message must run from the separator to the end of its line, so extra trailing
    // text fails too. With none expected, any mention of Settings in the log fails.
    if (expected.empty())
        EXPECT_EQ(text.find("Settings"), std::string::npos) << text;
    else
        EXPECT_NE(text.find(" | " + expected + "\n"), std::string::npos) << text;
}

// Both limits load quietly, while 301 becomes 300 and is logged. Malformed text gives 0, and so
// does the twenty-digit number, which is treated as malformed rather than clamped. The second row
// shows that comments, blank lines, surrounding spaces, a carriage return and unknown keys are
// accepted silently.
const ValueCase kValueCases[] = {
    {"audio-offset-ms = 42\n", 42, ""},
    {"# measured\n\n  audio-offset-ms=-17  \r\nother = x\n", -17, ""},
    {"audio-offset-ms = 300\n", 300, ""},
    {"audio-offset-ms = -300\n", -300, ""},
    {"audio-offset-ms = fast\n", 0, "ttj::Settings::load(): Malformed audio-offset-ms value 'fast' in 'PATH': using 0"},
    {"audio-offset-ms = 12ms\n", 0, "ttj::Settings::load(): Malformed audio-offset-ms value '12ms' in 'PATH': using 0"},
    {"audio-offset-ms =\n", 0, "ttj::Settings::load(): Malformed audio-offset-ms value '' in 'PATH': using 0"},
    {"audio-offset-ms = 99999999999999999999\n", 0,
     "ttj::Settings::load(): Malformed audio-offset-ms value '99999999999999999999' in 'PATH': using 0"},
    {"audio-offset-ms = 301\n", 300,
     "ttj::Settings::load(): audio-offset-ms value 301 in 'PATH' is outside -300 to 300: using 300"},
    {"audio-offset-ms = -5000\n", -300,
     "ttj::Settings::load(): audio-offset-ms value -5000 in 'PATH' is outside -300 to 300: using -300"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsValue, ::testing::ValuesIn(kValueCases));

TEST_F(SettingsTest, SavingCreatesTheFolderAndTheFileAndReadsBack)
{
    Settings settings;
    settings.setAudioOffsetMs(-48);
    ASSERT_TRUE(settings.save());
    EXPECT_EQ(Settings::load().getAudioOffsetMs(), -48);

    // The offset is out of range, yet saving succeeds and the value reads back as the maximum.
    settings.setAudioOffsetMs(10'000);
    ASSERT_TRUE(settings.save());
    EXPECT_EQ(Settings::load().getAudioOffsetMs(), Settings::kMaxAudioOffsetMs);
}

TEST_F(SettingsTest, AFolderThatCannotBeMadeIsLogged)
{
    // A regular file takes the folder's name, so the folder cannot be created. The temporary
    // stream closes at the end of this statement.
    std::ofstream(scratch.root() / "thump-tap-jab") << "a file where the folder should be";
    EXPECT_FALSE(Settings().save());
    EXPECT_NE(log().find("ttj::Settings::save(): Could not write '" + file().string() + "'"), std::string::npos);
}

} // namespace
