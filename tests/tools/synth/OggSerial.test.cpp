/*
 * Checks that a new serial number can be put into an Ogg file without harming its sound. The
 * fixture writes the same one-second tone to two files before each test and removes them
 * afterwards. The tests change the serials and then look at the result at two levels: the raw
 * bytes and page headers, and the samples a decoder gets from them. A last test covers input that
 * must be refused.
 */
#include "tools/synth/OggSerial.hpp"

#include "tools/synth/AudioFileWriter.hpp"

#include <SFML/Audio/InputSoundFile.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr unsigned kRate = 48000;

std::vector<unsigned char> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::int16_t> decode(const std::string& path)
{
    sf::InputSoundFile file;
    // A file that cannot be opened gives no samples, so callers must check for an empty result
    // before comparing: two failed decodes would count as equal.
    if (!file.openFromFile(path))
        return {};
    std::vector<std::int16_t> samples(static_cast<std::size_t>(file.getSampleCount()));
    // Shrinks to what was really read, so samples lost in decoding show up as a shorter vector.
    samples.resize(static_cast<std::size_t>(file.read(samples.data(), samples.size())));
    return samples;
}

// Serials of every page, read from the page headers.
std::vector<std::uint32_t> pageSerials(const std::vector<unsigned char>& bytes)
{
    std::vector<std::uint32_t> serials;
    std::size_t at = 0;
    // The bytes must begin at a page header, as the walk goes from page to page by computed length
    // alone. It ends when fewer than the 27 bytes of a fixed header remain.
    while (at + 27 <= bytes.size()) {
        std::uint32_t serial = 0;
        // The serial takes four bytes from offset 14, lowest first, so they are gathered from the
        // last one down.
        for (int i = 3; i >= 0; --i)
            serial = (serial << 8) | bytes[at + 14 + static_cast<std::size_t>(i)];
        serials.push_back(serial);
        // Byte 26 counts the segments, and that many size bytes follow the header. With two
        // segments of 255 and 10 bytes the page is 27 + 2 + 265 = 294 bytes long.
        std::size_t length = 27 + bytes[at + 26];
        for (std::size_t s = 0; s < bytes[at + 26]; ++s)
            length += bytes[at + 27 + s];
        at += length;
    }
    return serials;
}

class OggSerialTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Tests run in parallel processes: each gets files of its own.
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        first = testing::TempDir() + name + "-1.ogg";
        second = testing::TempDir() + name + "-2.ogg";
        std::vector<std::int16_t> tone(kRate); // one second, long enough for several pages
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i] =
                static_cast<std::int16_t>(8000.0 * std::sin(2.0 * 3.14159265 * 440.0 * static_cast<double>(i) / kRate));
        // A fatal failure here keeps the test body from running on files that were not written.
        ASSERT_TRUE(synth::AudioFileWriter::write(first, kRate, tone));
        ASSERT_TRUE(synth::AudioFileWriter::write(second, kRate, tone));
    }
    void TearDown() override
    {
        std::remove(first.c_str());
        std::remove(second.c_str());
    }

    std::string first;
    std::string second;
};

TEST_F(OggSerialTest, TwoWritesOfOneSoundBecomeTheSameBytes)
{
    ASSERT_TRUE(synth::OggSerial::set(first, 0x12345678u));
    ASSERT_TRUE(synth::OggSerial::set(second, 0x12345678u));
    const std::vector<unsigned char> bytes = readBytes(first);
    EXPECT_EQ(bytes, readBytes(second));
    const std::vector<std::uint32_t> serials = pageSerials(bytes);
    // More than two pages are required, so that the loop below checks serials beyond the start of
    // the stream.
    ASSERT_GT(serials.size(), 2u);
    for (const std::uint32_t serial : serials)
        EXPECT_EQ(serial, 0x12345678u);
}

TEST_F(OggSerialTest, TheRewrittenFileStillDecodesToTheSameSamples)
{
    const std::vector<std::int16_t> before = decode(first);
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(synth::OggSerial::set(first, 7u));
    // A page with a wrong checksum would be dropped by the decoder and samples lost.
    EXPECT_EQ(decode(first), before);
}

TEST_F(OggSerialTest, AFileThatIsNotOggIsLeftAlone)
{
    const std::string path = testing::TempDir() + "not-ogg.wav";
    ASSERT_TRUE(synth::AudioFileWriter::write(path, kRate, std::vector<std::int16_t>(100, 0)));
    const std::vector<unsigned char> before = readBytes(path);
    EXPECT_FALSE(synth::OggSerial::set(path, 7u));
    EXPECT_EQ(readBytes(path), before);
    EXPECT_FALSE(synth::OggSerial::set(testing::TempDir() + "missing.ogg", 7u));
    std::remove(path.c_str());
}

} // namespace
