/*
 * Parses a short song description, writes its chart to a temporary file and compares the whole
 * file, read back, with the expected text.
 */
#include "tools/synth/LevelFileWriter.hpp"
#include "game/NoteTiming.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

TEST(LevelFileWriter, WritesTheMusicThenOneLinePerNoteWithItsFrameCount)
{
    std::istringstream description("music tune.ogg\nbeat 15\nsteps 3\n"
                                   "pattern rest\n  kick x . . . . . . . . . . . . . . . . . .\nend\n"
                                   "pattern a\n  chart 24 . 1\nend\nplay rest a\n");
    std::string error;
    const std::optional<synth::Song> song = synth::Song::parse(description, error);
    ASSERT_TRUE(song) << error;

    const std::string path = testing::TempDir() + "LevelFileWriter-test.txt";
    ASSERT_TRUE(synth::LevelFileWriter::write(path, *song));
    // Binary mode hands over the line ends exactly as stored, so a stray carriage return would
    // fail the comparison.
    std::ifstream in(path, std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    // Step 19 of 5 frames arrives on frame 95, step 21 on 105.
    const std::string first = std::to_string(95 - ttj::kArrivalDelayFrames);
    const std::string second = std::to_string(105 - ttj::kArrivalDelayFrames);
    // The chord 24 becomes two lines with one frame count, in the order its digits were written.
    EXPECT_EQ(written.str(), "tune.ogg\n2 " + first + "\n4 " + first + "\n1 " + second + "\n");
    std::remove(path.c_str());
}

} // namespace
