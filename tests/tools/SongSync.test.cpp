// The generated music must carry an audible hit exactly where each note of its level is over
// its zone: a note with frame count F arrives (F + kArrivalDelayFrames) frames after the music starts.

#include "game/LevelLine.hpp"
#include "game/NoteTiming.hpp"
#include "tests/tools/OnsetDetector.hpp"

#include <SFML/Audio/InputSoundFile.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using ttj::kArrivalDelayFrames;
using ttj::kFrameMs;
using ttj::kMinSameZoneFrames;

// The shift test below moves the music by twice this, so a hit that was within 10 ms of its note
// ends up 10 ms or more away on the other side.
constexpr double kOnsetToleranceMs = 10.0;
constexpr double kShortestLevelS = 60.0;
constexpr double kLongestLevelS = 120.0;
const std::string kRunDir = ZEPHRIN_RUN_DIR;

struct Note {
    int zone = 0;
    int frameCount = 0;
    // The delay is the same for every note, so distances between notes depend on their frame
    // counts alone: 3 counts apart is 99 ms apart.
    double arrivalMs() const { return static_cast<double>(frameCount + kArrivalDelayFrames) * kFrameMs; }
};

struct Level {
    std::string music;
    std::vector<Note> notes;
};

struct Audio {
    unsigned sampleRate = 0;
    std::vector<float> mono;
    // Not a number while sampleRate is 0, so the tests assert the rate before they ask for the
    // length.
    double seconds() const { return static_cast<double>(mono.size()) / sampleRate; }
};

Level readLevel(const std::string& name)
{
    // A file that cannot be opened gives an empty music name and no notes, which SetUp turns into
    // a failure.
    std::ifstream in(kRunDir + "/levels/" + name + ".txt");
    Level level;
    // The first line names the sound file; it must be taken off before the loop, which parses
    // every later line as a note.
    std::getline(in, level.music);
    // Read as the game reads them; a generated level holds nothing but notes.
    for (std::string line; std::getline(in, line);) {
        const ttj::LevelLine parsed = ttj::LevelLine::parse(line);
        // A bad line is reported and skipped, so one run shows all of them. ASSERT would not
        // compile here, since it returns nothing from a function that has a result.
        EXPECT_TRUE(parsed.isNote()) << name << ": '" << line << "' " << parsed.faultText();
        if (parsed.isNote())
            level.notes.push_back({parsed.zone, parsed.frameCount});
    }
    return level;
}

// Gives the sound as one channel of floats from -1 to 1. If the file cannot be opened, sampleRate
// stays 0, and that is what callers check.
Audio decode(const std::string& path)
{
    Audio audio;
    sf::InputSoundFile file;
    if (!file.openFromFile(path))
        return audio;
    audio.sampleRate = file.getSampleRate();
    const unsigned channels = file.getChannelCount();
    std::vector<std::int16_t> samples(static_cast<std::size_t>(file.getSampleCount()));
    // read may deliver fewer samples than the file announces; trimming to its result keeps unread
    // zeros out of the length and the loudness.
    samples.resize(static_cast<std::size_t>(file.read(samples.data(), samples.size())));
    audio.mono.resize(samples.size() / channels, 0.0f);
    // Averages the interleaved channels: a stereo pair of 16384 and 0 becomes 0.5 / 2 + 0 / 2 =
    // 0.25.
    for (std::size_t i = 0; i < audio.mono.size(); ++i)
        for (unsigned c = 0; c < channels; ++c)
            audio.mono[i] += static_cast<float>(samples[i * channels + c]) / 32768.0f / static_cast<float>(channels);
    return audio;
}

// The list must be in ascending order. The nearest value is either the first one not below at or
// the one just before it: for 100 and 250 with at = 180 the distances are 70 and 80, so 70 is
// returned.
double distanceToNearest(const std::vector<double>& sorted, double at)
{
    const auto after = std::lower_bound(sorted.begin(), sorted.end(), at);
    // Returned as it is for an empty list, so a note counts as unmatched when the music has no
    // onsets at all.
    double best = 1e12;
    if (after != sorted.end())
        best = *after - at;
    if (after != sorted.begin())
        best = std::min(best, at - *(after - 1));
    return best;
}

// The notes with no onset within the tolerance, and the largest distance seen.
struct SyncResult {
    std::vector<Note> unmatched;
    double largestDistanceMs = 0.0;
};

// Onsets are not used up: two notes struck together may share one hit, and onsets without a note
// are not counted here. The audio must have been decoded, as the detector derives its block size
// from the rate.
SyncResult checkSync(const std::vector<Note>& notes, const Audio& audio)
{
    const std::vector<double> onsets = OnsetDetector(audio.sampleRate).onsetsMs(audio.mono);
    SyncResult result;
    for (const Note& note : notes) {
        const double distance = distanceToNearest(onsets, note.arrivalMs());
        result.largestDistanceMs = std::max(result.largestDistanceMs, distance);
        // A distance of exactly 10 ms still matches.
        if (distance > kOnsetToleranceMs)
            result.unmatched.push_back(note);
    }
    return result;
}

class SongSync : public testing::TestWithParam<const char*> {
protected:
    // The level is read first because it names the sound to decode. A failed ASSERT here keeps the
    // test body from running, so the tests may index the notes and divide by the sample rate.
    void SetUp() override
    {
        level = readLevel(GetParam());
        ASSERT_FALSE(level.music.empty());
        ASSERT_FALSE(level.notes.empty());
        audio = decode(kRunDir + "/sounds/" + level.music);
        ASSERT_GT(audio.sampleRate, 0u) << "cannot decode " << level.music;
    }

    Level level;
    Audio audio;
};

TEST_P(SongSync, EveryNoteHasAnOnsetWithinTenMilliseconds)
{
    const SyncResult result = checkSync(level.notes, audio);
    for (const Note& note : result.unmatched)
        ADD_FAILURE() << "no onset near zone " << note.zone << " frame count " << note.frameCount << " ("
                      << note.arrivalMs() << " ms)";
    // A detector that fires everywhere would pass anything: it must find separate hits only.
    const std::vector<double> onsets = OnsetDetector(audio.sampleRate).onsetsMs(audio.mono);
    // The detector waits 40 blocks of 1 ms after an onset, so firing without pause would give
    // about 25 a second; the limit of 10 lies well below that.
    EXPECT_LT(static_cast<double>(onsets.size()), audio.seconds() * 10.0);
    std::cout << GetParam() << ": " << level.notes.size() << " notes, " << onsets.size()
              << " onsets, largest distance from a note to its nearest onset " << result.largestDistanceMs << " ms\n";
}

TEST_P(SongSync, MusicShiftedByTwentyMillisecondsIsOutOfSync)
{
    constexpr double kShiftMs = 20.0;
    // At 48000 samples a second this is 960 samples.
    const std::size_t shift = static_cast<std::size_t>(kShiftMs * audio.sampleRate / 1000.0);
    Audio late = audio;
    late.mono.insert(late.mono.begin(), shift, 0.0f);
    Audio early = audio;
    early.mono.erase(early.mono.begin(), early.mono.begin() + static_cast<std::ptrdiff_t>(shift));
    // Both directions are tried, and every note must lose its match. A hit 8 ms late moves to 28
    // ms late or 12 ms early; a neighbouring hit sliding into the tolerance would fail the test
    // too.
    for (const Audio* shifted : {&late, &early}) {
        const SyncResult result = checkSync(level.notes, *shifted);
        EXPECT_EQ(result.unmatched.size(), level.notes.size()) << "notes still matched after a 20 ms shift";
    }
}

TEST_P(SongSync, ANoteWhoseHitIsMissingFromTheMusicIsFound)
{
    // Three frames (99 ms) after a note lies between two steps of every level's grid: no hit there.
    const Note offGrid{1, level.notes[level.notes.size() / 2].frameCount + 3};
    EXPECT_EQ(checkSync({offGrid}, audio).unmatched.size(), 1u);

    // Cutting the sound around one note's arrival removes its hit.
    const Note& victim = level.notes[level.notes.size() / 3];
    Audio cut = audio;
    // Index of the sample heard at the arrival. std::fill checks no bounds, so the victim must lie
    // at least 50 ms from either end of the music.
    const auto at = static_cast<std::ptrdiff_t>(victim.arrivalMs() * audio.sampleRate / 1000.0);
    const auto half = static_cast<std::ptrdiff_t>(audio.sampleRate / 20); // 50 ms either side
    std::fill(cut.mono.begin() + at - half, cut.mono.begin() + at + half, 0.0f);
    // Only the victim is checked, since the cut may also take hits of its neighbours. An onset
    // found at an edge of the cut is 50 ms away and cannot match.
    const SyncResult result = checkSync({victim}, cut);
    ASSERT_EQ(result.unmatched.size(), 1u);
    EXPECT_EQ(result.unmatched[0].frameCount, victim.frameCount);
}

TEST_P(SongSync, TheLevelLastsOneToTwoMinutesAndItsNotesCanBeTold)
{
    EXPECT_GE(audio.seconds(), kShortestLevelS);
    EXPECT_LE(audio.seconds(), kLongestLevelS);
    // Last frame count seen in each zone. The gap is signed, so notes of one zone that run
    // backwards in the file fail as well; order between zones is not checked.
    std::map<int, int> lastFrame;
    for (const Note& note : level.notes) {
        EXPECT_GE(note.zone, 1);
        EXPECT_LE(note.zone, 4);
        EXPECT_GE(note.frameCount, 0);
        EXPECT_LT(note.arrivalMs() / 1000.0, audio.seconds()) << "a note after the music's end";
        const auto last = lastFrame.find(note.zone);
        if (last != lastFrame.end()) {
            EXPECT_GE(note.frameCount - last->second, kMinSameZoneFrames)
                << "zone " << note.zone << " at frame count " << note.frameCount;
        }
        lastFrame[note.zone] = note.frameCount;
    }
}

TEST_P(SongSync, TheMixStaysClearOfFullScale)
{
    constexpr float kClipLevel = 0.99f;
    const auto clipped = std::count_if(audio.mono.begin(), audio.mono.end(),
                                       [&](float sample) { return std::fabs(sample) >= kClipLevel; });
    EXPECT_EQ(clipped, 0);
    // The root mean square measures the whole track, so a few loud hits cannot make up for a mix
    // that is otherwise too quiet.
    double sum = 0.0;
    for (const float sample : audio.mono)
        sum += static_cast<double>(sample) * static_cast<double>(sample);
    // And it is not whisper-quiet either: louder than -24 dB of full scale.
    EXPECT_GT(std::sqrt(sum / static_cast<double>(audio.mono.size())), 0.063);
}

// Each name is both the level file's base name and the label in the output. Every test above runs
// once per level and loads it afresh.
INSTANTIATE_TEST_SUITE_P(Levels, SongSync, testing::Values("level1", "level2", "level3"));

std::vector<Note> notesOf(const char* name)
{
    return readLevel(name).notes;
}

// Counts frame counts shared by two or more notes, not the pairs among them: 10, 10, 20, 20, 20
// gives 2.
int simultaneousPairs(const std::vector<Note>& notes)
{
    std::map<int, int> perFrame;
    for (const Note& note : notes)
        ++perFrame[note.frameCount];
    return static_cast<int>(
        std::count_if(perFrame.begin(), perFrame.end(), [](const auto& f) { return f.second >= 2; }));
}

// Measured from the first arrival to the last, so silence before and after the notes does not
// lower the rate: 120 notes over 60000 ms give 120. Needs notes at two different times at least.
double notesPerMinute(const char* name)
{
    const std::vector<Note> notes = notesOf(name);
    const double spanMs = notes.back().arrivalMs() - notes.front().arrivalMs();
    return static_cast<double>(notes.size()) / (spanMs / 60000.0);
}

TEST(SongSyncLevels, DifficultyRisesAndOnlyTheLastLevelAsksForTwoZonesAtOnce)
{
    EXPECT_EQ(simultaneousPairs(notesOf("level1")), 0);
    EXPECT_GT(simultaneousPairs(notesOf("level3")), 0);
    EXPECT_LT(notesPerMinute("level1"), notesPerMinute("level2"));
    EXPECT_LT(notesPerMinute("level2"), notesPerMinute("level3"));
}

TEST(SongSyncLevels, TheMenuSoundsAreShortAndAudible)
{
    for (const char* name : {"menu-navigate.wav", "menu-select.wav"}) {
        SCOPED_TRACE(name);
        // If a sound cannot be decoded, the ASSERT ends the whole test and later names are not
        // tried.
        const Audio sound = decode(kRunDir + "/sounds/" + name);
        ASSERT_GT(sound.sampleRate, 0u);
        EXPECT_LT(sound.seconds(), 1.0);
        float peak = 0.0f;
        for (const float sample : sound.mono)
            peak = std::max(peak, std::fabs(sample));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(peak, 0.99f);
    }
}

} // namespace
