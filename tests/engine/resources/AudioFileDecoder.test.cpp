// The decoder tools analyse music with: every format the game plays, channels averaged into one,
// and a clear reason for each file it refuses, without reading a hostile header's promise.

#include "engine/resources/AudioFileDecoder.hpp"
#include "tests/engine/resources/ResourceFixture.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace zp::test {
namespace {

// Appends the lowest byte first, as WAV fields are stored: 0x1234 with size 2 adds 0x34, then
// 0x12. The size may be at most 4, because shifting a 32-bit value by 32 is undefined.
void putLittleEndian(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A 16-bit PCM WAV file whose header may declare more data than follows.
std::string wav(unsigned channels, unsigned rate, const std::vector<std::int16_t>& samples,
                std::uint32_t declaredDataBytes = 0)
{
    // Zero stands for "tell the truth": 100 samples then declare 200 bytes. Any other value goes
    // into the header unchanged, whatever really follows.
    const std::uint32_t dataBytes =
        declaredDataBytes != 0 ? declaredDataBytes : static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36. For a declared 0xfffffff0 the unsigned sum wraps round
    // to 20.
    putLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    putLittleEndian(bytes, 16, 4);
    putLittleEndian(bytes, 1, 2); // PCM
    putLittleEndian(bytes, channels, 2);
    putLittleEndian(bytes, rate, 4);
    // Bytes per second: 22050 Hz in stereo gives 88200.
    putLittleEndian(bytes, rate * channels * 2, 4);
    putLittleEndian(bytes, channels * 2, 2);
    putLittleEndian(bytes, 16, 2);
    bytes += "data";
    putLittleEndian(bytes, dataBytes, 4);
    // Going through an unsigned 16-bit value keeps the two's complement bits: -8192 becomes 0xE000
    // and is stored as 00 E0.
    for (const std::int16_t sample : samples)
        putLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

class AudioFileDecoderTest : public ResourceFixture {};

TEST_F(AudioFileDecoderTest, StereoIsAveragedIntoOneChannel)
{
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < 1000; ++frame) {
        samples.push_back(16384); // left: 0.5
        samples.push_back(-8192); // right: -0.25
    }
    // 16384 / 32768 and -8192 / 32768 average to (0.5 - 0.25) / 2 = 0.125. Taking one channel
    // alone, or summing without halving, would give another value.
    writeFile("stereo.wav", wav(2, 22050, samples));
    std::string error;
    const auto audio = AudioFileDecoder::decode("stereo.wav", error);
    ASSERT_TRUE(audio) << error;
    EXPECT_EQ(audio->sampleRate, 22050u);
    ASSERT_EQ(audio->samples.size(), 1000u);
    for (const float sample : audio->samples)
        ASSERT_FLOAT_EQ(sample, 0.125f);
    // The length counts frames, not interleaved values: 2000 values are 1000 frames, about 45 ms.
    EXPECT_NEAR(audio->seconds(), 1000.0 / 22050.0, 1e-9);
}

TEST_F(AudioFileDecoderTest, ReadsEveryFormatTheGamePlays)
{
    for (const char* name : {"tone.wav", "tone.ogg", "tone.flac"}) {
        writeTone(name, 1500);
        std::string error;
        const auto audio = AudioFileDecoder::decode(name, error);
        ASSERT_TRUE(audio) << name << ": " << error;
        EXPECT_EQ(audio->sampleRate, kSampleRate) << name;
        EXPECT_NEAR(audio->seconds(), 1.5, 0.05) << name;
        float peak = 0.0f;
        for (const float sample : audio->samples)
            peak = std::max(peak, std::abs(sample));
        // writeTone peaks at 8000, about 0.244 of full scale. The margin leaves room for Ogg
        // Vorbis, which is lossy.
        EXPECT_NEAR(peak, 8000.0f / 32768.0f, 0.03f) << name;
        const auto declared = AudioFileDecoder::declaredSeconds(name, error);
        ASSERT_TRUE(declared) << name;
        EXPECT_NEAR(*declared, 1.5, 0.05) << name;
    }
}

struct Refusal {
    const char* name;
    // Runs inside the test, once the fixture has entered its own folder. The table itself is built
    // before any such folder exists.
    std::function<void()> make; // puts something at song.wav
    const char* error;
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class AudioFileDecoderRefusal : public ResourceFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(AudioFileDecoderRefusal, SaysWhy)
{
    GetParam().make();
    std::string error;
    EXPECT_FALSE(AudioFileDecoder::decode("song.wav", error));
    EXPECT_EQ(error, GetParam().error);
    // Emptied so that declaredSeconds has to give the reason itself and cannot pass on the text
    // decode left behind.
    error.clear();
    EXPECT_FALSE(AudioFileDecoder::declaredSeconds("song.wav", error));
    EXPECT_EQ(error, GetParam().error);
}

const std::vector<std::int16_t> kSomeSamples(100, 1000);

// The expected length comes from the header alone: 0xfffffff0 bytes / 2 per sample / 8000 Hz is
// 268435 whole seconds.
INSTANTIATE_TEST_SUITE_P(
    Files, AudioFileDecoderRefusal,
    ::testing::Values(
        Refusal{"missing", [] {}, "no such file"},
        Refusal{"folder", [] { std::filesystem::create_directory("song.wav"); }, "not a regular file"},
        Refusal{"pipe", [] { ::mkfifo("song.wav", 0600); }, "not a regular file"},
        Refusal{"text", [] { ResourceFixture::writeFile("song.wav", "level1.ogg\n1 100\n"); },
                "not a sound file this build can decode"},
        Refusal{"empty", [] { ResourceFixture::writeFile("song.wav", ""); }, "not a sound file this build can decode"},
        // 4 GiB of 8 kHz mono promised by a header of a few hundred bytes.
        Refusal{"absurd length",
                [] { ResourceFixture::writeFile("song.wav", wav(1, 8000, kSomeSamples, 0xfffffff0u)); },
                "declares 268435 seconds of sound, more than 1200"},
        Refusal{"absurd channel count", [] { ResourceFixture::writeFile("song.wav", wav(200, 8000, kSomeSamples)); },
                "declares 200 channels"}),
    [](const ::testing::TestParamInfo<Refusal>& row) {
        std::string name = row.param.name;
        // GoogleTest takes only letters, digits and underscores in these names, so "absurd length"
        // becomes "absurd_length".
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

} // namespace
} // namespace zp::test
