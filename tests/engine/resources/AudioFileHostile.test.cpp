// Damaged and misplaced sound and music files, loaded through the ResourceManager as the game
// does: each is refused with its two log lines, nothing is stored, no file stays open.

#include "engine/resources/Music.hpp"
#include "engine/resources/Sound.hpp"
#include "support/Unprivileged.hpp"
#include "tests/engine/resources/ResourceFixture.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace zp::test {
namespace {

// One file in two spellings: the loaders get the backslash form, which the log lines repeat as
// given, while the tests create the file under the slash form.
constexpr const char* kName = "sounds\\bad.ogg";
constexpr const char* kPath = "sounds/bad.ogg";

// Bytes that begin like no audio format and go on as noise.
std::string junk(std::size_t size)
{
    // The seed is fixed, so each run gets the same bytes and a failure can be repeated. The size
    // must be at least 1, since the first byte is overwritten below.
    std::string bytes(size, '\0');
    unsigned state = 99;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        // Takes bits 16 to 23 of the state, because the low bits of such a generator repeat after
        // short periods.
        c = static_cast<char>(state >> 16);
    }
    // Rules out a chance match with the "RIFF", "OggS" or "fLaC" signature.
    bytes[0] = 'Z';
    return bytes;
}

// The first bytes of a real file of each format: headers that promise more than follows.
std::string truncatedTone(const char* extension, std::size_t keep)
{
    // The tone is written by the real encoder and then cut. Keeping 30 bytes of a WAV file, for
    // instance, ends inside the format chunk, which begins at byte 12.
    const std::string whole = std::string("sounds/whole.") + extension;
    ResourceFixture::writeTone(whole, 500);
    std::ifstream in(whole, std::ios::binary);
    std::string bytes(keep, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(keep));
    // Drops the zero padding if the file was shorter than asked, so the result holds only bytes
    // that were really read.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    std::filesystem::remove(whole);
    return bytes;
}

struct Case {
    const char* name;
    // A function and not plain bytes, because some cases are no regular file at all and others
    // must first encode a tone in the test's folder.
    std::function<void()> make; // puts something at sounds/bad.ogg
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const std::vector<Case> kCases = {
    {"binary junk", [] { ResourceFixture::writeFile(kPath, junk(4096)); }},
    {"a hundred megabytes of junk",
     [] {
         ResourceFixture::writeFile(kPath, junk(4096));
         // Growing the file fills it with zeros, so only the first 4096 bytes are noise and the
         // test need not build a 100 MB string.
         std::filesystem::resize_file(kPath, 100u * 1000u * 1000u);
     }},
    {"a line of a million characters", [] { ResourceFixture::writeFile(kPath, std::string(1000000, 'x') + "\n"); }},
    {"NUL bytes", [] { ResourceFixture::writeFile(kPath, std::string(4096, '\0')); }},
    {"bytes that are not UTF-8", [] { ResourceFixture::writeFile(kPath, "\xff\xfe\xc3\x28\xa0\xe9"s + junk(512)); }},
    {"a sprite file", [] { ResourceFixture::writeFile(kPath, "1\n3\n1\n1\nred\nabc\n"); }},
    {"a level file", [] { ResourceFixture::writeFile(kPath, "level1.ogg\n1 100\n4 100\n"); }},
    {"an Ogg header cut short", [] { ResourceFixture::writeFile(kPath, truncatedTone("ogg", 40)); }},
    {"a WAV header cut short", [] { ResourceFixture::writeFile(kPath, truncatedTone("wav", 30)); }},
    {"a folder", [] { std::filesystem::create_directories(kPath); }},
    {"a pipe",
     [] {
         // mkfifo does not create parent folders. A plain blocking open of a pipe without a writer
         // waits for ever, so a loader that did that would hang this case instead of failing it.
         std::filesystem::create_directories("sounds");
         ASSERT_EQ(mkfifo(kPath, 0600), 0);
     }},
};

class AudioFileHostile : public ResourceFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(AudioFileHostile, MusicIsRefusedWithItsLogLinesAndNothingStored)
{
    std::filesystem::create_directories("sounds");
    GetParam().make();
    // Counted after the file is made, so only the load can change the number. The descriptor that
    // openFileCount uses to list the folder is included in both counts and cancels out.
    const int filesOpen = openFileCount();
    ResourceManager& resources = ResourceManager::instance();
    // The manager is one object for the whole process, so the count is compared with its earlier
    // value instead of with zero.
    const int before = resources.getMusicCount();

    EXPECT_EQ(resources.loadMusic(kName, "levelMusic"), -1);

    // The order matters: the Music object reports the file first, then the manager reports that
    // the load failed. Comparing the whole list also rules out extra lines.
    EXPECT_EQ(logMessages(), (std::vector<std::string>{
                                 "zp::Music::loadMusic(): Error: Could not open file 'sounds\\bad.ogg'",
                                 "zp::ResourceManager::loadMusic(): Unable to load from file",
                             }));
    EXPECT_EQ(resources.getMusicCount(), before);
    // A label left on a half-filled entry would show up here even if the count were right.
    EXPECT_EQ(resources.findMusic("levelMusic"), nullptr);
    EXPECT_EQ(openFileCount(), filesOpen);
}

// Runs the same files through the sound loader, which has its own table and its own log text, so a
// change to one loader cannot hide behind the other.
TEST_P(AudioFileHostile, SoundIsRefusedWithItsLogLinesAndNothingStored)
{
    std::filesystem::create_directories("sounds");
    GetParam().make();
    const int filesOpen = openFileCount();
    ResourceManager& resources = ResourceManager::instance();
    const int before = resources.getSoundCount();

    EXPECT_EQ(resources.loadSound(kName, "menu_change_selection"), -1);

    EXPECT_EQ(logMessages(), (std::vector<std::string>{
                                 "zp::Sound::loadSound(): Error: Could not open file 'sounds\\bad.ogg'",
                                 "zp::ResourceManager::loadSound(): Unable to load from file",
                             }));
    EXPECT_EQ(resources.getSoundCount(), before);
    EXPECT_EQ(resources.findSound("menu_change_selection"), nullptr);
    EXPECT_EQ(openFileCount(), filesOpen);
}

INSTANTIATE_TEST_SUITE_P(Files, AudioFileHostile, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& testInfo) {
                             // The descriptions contain spaces and hyphens, which test names may
                             // not, so "binary junk" runs as Case0. PrintTo still shows the
                             // description when a case fails.
                             return "Case" + std::to_string(testInfo.index);
                         });

// A PCM WAV file whose header states the given sizes, followed by dataBytes of silence.
std::string waveFile(std::uint32_t declaredDataBytes, std::uint32_t sampleRate, std::uint16_t channels,
                     std::size_t dataBytes)
{
    // The RIFF size is computed from the bytes really written and only the data chunk's size is
    // taken as declared. With 0xfffffff0 declared and 1000 written, the outer size says 1036 and
    // the inner one about 4 GiB.
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xffu);
    };
    constexpr std::uint16_t kBitsPerSample = 16;
    // 16-bit mono gives 2 bytes a frame and 255 channels give 510, which still fits the 16-bit
    // field.
    const std::uint16_t frameBytes = static_cast<std::uint16_t>(channels * kBitsPerSample / 8);
    bytes += "RIFF";
    put(static_cast<std::uint32_t>(36 + dataBytes), 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(channels, 2);
    put(sampleRate, 4);
    // 500 million frames of 2 bytes make 1,000,000,000 bytes a second, which fits in 32 bits. A
    // rate and channel count whose product passes 4,294,967,295 would wrap.
    put(sampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(kBitsPerSample, 2);
    bytes += "data";
    put(declaredDataBytes, 4);
    bytes.append(dataBytes, '\0');
    return bytes;
}

struct HeaderLie {
    const char* name;
    std::string bytes;
};

void PrintTo(const HeaderLie& lie, std::ostream* out)
{
    *out << lie.name;
}

// 1,044-byte files whose headers claim far more than they hold: 4 GiB of samples, a second of
// stream of a gigabyte, more channels than any output plays.
const std::vector<HeaderLie> kHeaderLies = {
    {"a data chunk of 4 GiB", waveFile(0xfffffff0u, 44100, 1, 1000)},
    {"a rate of 500 million samples a second", waveFile(1000, 500000000u, 1, 1000)},
    {"255 channels", waveFile(1000, 44100, 255, 1000)},
};

// On Linux ru_maxrss is in kilobytes and is a high-water mark: it never falls when memory is
// freed. Even a buffer released before the load returns therefore counts, provided it raised the
// peak.
long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Far below what any of the lies would take, far above what loading a kilobyte needs.
constexpr long kMaxGrowthKilobytes = 64 * 1024;

class AudioHeaderLies : public ResourceFixture, public ::testing::WithParamInterface<HeaderLie> {
protected:
    void SetUp() override
    {
        // The base must come first: it makes and enters the test's folder, and without it the file
        // would land in the directory the tests were started from.
        ResourceFixture::SetUp();
        writeFile(kWavePath, GetParam().bytes);
        // Read last, so that starting the managers and writing the file are not charged to the
        // load.
        peakBefore = peakResidentKilobytes();
    }
    void expectNoBigAllocation() const
    {
        EXPECT_LT(peakResidentKilobytes() - peakBefore, kMaxGrowthKilobytes) << "kilobytes at the peak";
    }

    static constexpr const char* kWaveName = "sounds\\lie.wav";
    static constexpr const char* kWavePath = "sounds/lie.wav";
    long peakBefore = 0;
};

TEST_P(AudioHeaderLies, SoundIsRefusedBeforeItAllocates)
{
    EXPECT_EQ(ResourceManager::instance().loadSound(kWaveName, "menu_change_selection"), -1);
    // Measured before the log is read, so the growth covers little besides the load itself.
    expectNoBigAllocation();
    EXPECT_EQ(logMessages(), (std::vector<std::string>{
                                 "zp::Sound::loadSound(): Error: Could not open file 'sounds\\lie.wav'",
                                 "zp::ResourceManager::loadSound(): Unable to load from file",
                             }));
}

TEST_P(AudioHeaderLies, MusicIsRefusedBeforeItAllocates)
{
    EXPECT_EQ(ResourceManager::instance().loadMusic(kWaveName, "levelMusic"), -1);
    expectNoBigAllocation();
    EXPECT_EQ(logMessages(), (std::vector<std::string>{
                                 "zp::Music::loadMusic(): Error: Could not open file 'sounds\\lie.wav'",
                                 "zp::ResourceManager::loadMusic(): Unable to load from file",
                             }));
}

INSTANTIATE_TEST_SUITE_P(Files, AudioHeaderLies, ::testing::ValuesIn(kHeaderLies),
                         [](const ::testing::TestParamInfo<HeaderLie>& testInfo) {
                             return "Case" + std::to_string(testInfo.index);
                         });

// A true header of the same shape loads: the checks refuse only what the file cannot back.
TEST_F(ResourceFixture, AnHonestWaveOfTheSameShapeLoads)
{
    // 1000 bytes are 500 mono samples, about 11 ms at 44100 Hz. Without this case, a loader that
    // refused every file made by waveFile would pass all the header tests.
    writeFile("sounds/honest.wav", waveFile(1000, 44100, 1, 1000));
    EXPECT_EQ(ResourceManager::instance().loadSound("sounds\\honest.wav", "sound"), 0);
    EXPECT_EQ(ResourceManager::instance().loadMusic("sounds\\honest.wav", "levelMusic"), 0);
    EXPECT_EQ(logMessages(), std::vector<std::string>{});
}

class AudioFileUnreadable : public ResourceFixture {};

// Root opens every file whatever its mode: the loads run as "nobody".
TEST_F(AudioFileUnreadable, SoundAndMusicWithoutReadPermissionAreRefused)
{
    writeTone("sounds/locked.wav", 200);
    // The mode is taken away after writeTone has finished, so the contents are valid and only the
    // permission can cause the refusal.
    ASSERT_EQ(chmod("sounds/locked.wav", 0), 0);
    // mkdtemp makes its folder with mode 0700. Another user could not even reach the file there,
    // and the refusal would say nothing about the file's own mode.
    testsupport::letOthersSearch(folder);
    testsupport::letOthersSearch("sounds");
    const int result = testsupport::runUnprivileged([] {
        // Checks the premise first: if the file can still be read, the load proves nothing, and 3
        // keeps that apart from 1, a load that was not refused.
        if (access("sounds/locked.wav", R_OK) == 0)
            return 3;
        ResourceManager& resources = ResourceManager::instance();
        // The && runs left to right and stops at the first false, so the sound is tried before the
        // music. The expected log lines below rely on that order.
        const bool refused = resources.loadSound("sounds\\locked.wav", "sound") == -1 &&
                             resources.loadMusic("sounds\\locked.wav", "levelMusic") == -1 &&
                             resources.findSound("sound") == nullptr && resources.findMusic("levelMusic") == nullptr;
        return refused ? 0 : 1;
    });
    // The two setup failures are ruled out first, so the comparison with 0 speaks only about the
    // loaders.
    ASSERT_NE(result, testsupport::kCouldNotDropRoot);
    ASSERT_NE(result, 3) << "the file is readable without read permission";
    EXPECT_EQ(result, 0);
    EXPECT_EQ(logMessages(), (std::vector<std::string>{
                                 "zp::Sound::loadSound(): Error: Could not open file 'sounds\\locked.wav'",
                                 "zp::ResourceManager::loadSound(): Unable to load from file",
                                 "zp::Music::loadMusic(): Error: Could not open file 'sounds\\locked.wav'",
                                 "zp::ResourceManager::loadMusic(): Unable to load from file",
                             }));
}

} // namespace
} // namespace zp::test
