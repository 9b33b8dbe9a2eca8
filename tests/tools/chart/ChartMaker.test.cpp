// Charts made from the ground-truth songs are playable and fall on the music: every note within
// one frame of a true onset, no zone struck twice inside its hit window, no note before it can
// fly in, chords only on hard, more notes the harder the chart.

#include "tools/chart/ChartMaker.hpp"
#include "game/NoteTiming.hpp"
#include "tests/tools/chart/TestSongs.hpp"
#include "tools/chart/SongAnalyzer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace chart::test {
namespace {

using Difficulty = ChartMaker::Difficulty;
constexpr Difficulty kDifficulties[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};

// When the game has the note over its zone, in milliseconds after the music starts.
double arrivalMs(const ChartMaker::Note& note)
{
    return static_cast<double>(note.frameCount + ttj::kArrivalDelayFrames) * ttj::kFrameMs;
}

double distanceToNearestMs(const std::vector<double>& onsets, double ms)
{
    double best = 1e300;
    for (const double onset : onsets)
        best = std::min(best, std::abs(onset * 1000.0 - ms));
    return best;
}

class ChartOfSong : public ::testing::TestWithParam<std::string> {
protected:
    static void checkPlayable(const std::vector<ChartMaker::Note>& notes, const TestSong& song, Difficulty difficulty)
    {
        std::map<int, int> lastFrame;
        std::map<int, int> perFrame;
        for (const ChartMaker::Note& note : notes) {
            SCOPED_TRACE(std::string(ChartMaker::name(difficulty)) + ": zone " + std::to_string(note.zone) +
                         ", frame count " + std::to_string(note.frameCount));
            EXPECT_GE(note.frameCount, 0);
            EXPECT_GE(note.zone, 1);
            EXPECT_LE(note.zone, ttj::kZoneCount);
            EXPECT_LE(distanceToNearestMs(song.onsets, arrivalMs(note)), ttj::kFrameMs);
            const auto last = lastFrame.find(note.zone);
            if (last != lastFrame.end()) {
                EXPECT_GE(note.frameCount - last->second, ttj::kMinSameZoneFrames);
            }
            lastFrame[note.zone] = note.frameCount;
            ++perFrame[note.frameCount];
        }
        for (const auto& [frame, count] : perFrame)
            EXPECT_LE(count, difficulty == Difficulty::Hard ? 2 : 1) << "notes on frame count " << frame;
        EXPECT_TRUE(std::is_sorted(notes.begin(), notes.end(),
                                   [](const auto& a, const auto& b) { return a.frameCount < b.frameCount; }));
    }
};

TEST_P(ChartOfSong, EveryNoteIsPlayableAndOnTheMusic)
{
    const TestSong song = TestSongs::make(GetParam());
    const SongAnalysis analysis = SongAnalyzer::analyze(song.samples, song.sampleRate);
    std::vector<std::size_t> counts;
    for (const Difficulty difficulty : kDifficulties) {
        const std::vector<ChartMaker::Note> notes = ChartMaker::make(analysis, difficulty);
        ASSERT_FALSE(notes.empty()) << ChartMaker::name(difficulty);
        checkPlayable(notes, song, difficulty);
        counts.push_back(notes.size());
    }
    std::printf("%s: easy %zu, normal %zu, hard %zu notes\n", song.name.c_str(), counts[0], counts[1], counts[2]);
    EXPECT_LE(counts[0], counts[1]);
    EXPECT_LE(counts[1], counts[2]);
    EXPECT_LT(counts[0], counts[2]);
}

INSTANTIATE_TEST_SUITE_P(Songs, ChartOfSong, ::testing::ValuesIn(TestSongs::names()),
                         [](const ::testing::TestParamInfo<std::string>& row) {
                             std::string name = row.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(ChartMaker, ChordsComeOnlyOnHardOnBeats)
{
    const TestSong song = TestSongs::make("steady-120");
    const SongAnalysis analysis = SongAnalyzer::analyze(song.samples, song.sampleRate);
    for (const Difficulty difficulty : kDifficulties) {
        std::map<int, int> perFrame;
        for (const ChartMaker::Note& note : ChartMaker::make(analysis, difficulty))
            ++perFrame[note.frameCount];
        int chords = 0;
        for (const auto& [frame, count] : perFrame) {
            if (count < 2)
                continue;
            ++chords;
            const double ms = static_cast<double>(frame + ttj::kArrivalDelayFrames) * ttj::kFrameMs;
            EXPECT_LE(distanceToNearestMs(song.beats, ms), ttj::kFrameMs) << "a chord off the beat";
        }
        if (difficulty == Difficulty::Hard)
            EXPECT_GT(chords, 0);
        else
            EXPECT_EQ(chords, 0) << ChartMaker::name(difficulty);
    }
}

// A hand-made analysis: beats every half second from the start.
SongAnalysis gridOfBeats(double seconds)
{
    SongAnalysis analysis;
    analysis.seconds = seconds;
    analysis.clearBeat = true;
    for (double beat = 0.0; beat < seconds; beat += 0.5)
        analysis.beats.push_back(beat);
    analysis.tempo.push_back({0.0, 120.0, static_cast<int>(analysis.beats.size())});
    return analysis;
}

TEST(ChartMaker, NotesTooEarlyToFlyInAreLeftOut)
{
    SongAnalysis analysis = gridOfBeats(12.0);
    for (const double beat : analysis.beats)
        analysis.onsets.push_back({beat, 5.0});
    const std::vector<ChartMaker::Note> notes = ChartMaker::make(analysis, Difficulty::Hard);
    ASSERT_FALSE(notes.empty());
    const double firstPossibleMs = static_cast<double>(ttj::kArrivalDelayFrames) * ttj::kFrameMs;
    for (const ChartMaker::Note& note : notes)
        EXPECT_GE(note.seconds * 1000.0, firstPossibleMs - ttj::kFrameMs / 2.0);
    // The first beat a note can fly in for is taken.
    EXPECT_LT(notes.front().seconds * 1000.0, firstPossibleMs + 500.0);
}

TEST(ChartMaker, OnsetsFarFromTheGridGiveNoNotes)
{
    SongAnalysis analysis = gridOfBeats(12.0);
    // Each onset sits 60 ms after a beat: off the quarter-beat grid (125 ms) by far more than a
    // snap allows.
    for (const double beat : analysis.beats)
        analysis.onsets.push_back({beat + 0.06, 5.0});
    for (const Difficulty difficulty : kDifficulties)
        EXPECT_TRUE(ChartMaker::make(analysis, difficulty).empty()) << ChartMaker::name(difficulty);
}

TEST(ChartMaker, FrameCountIsTheGamesArrivalLessTheFlight)
{
    // A beat exactly on a frame: heard kArrivalDelayFrames frames after a note with frame count 0.
    const double onFrame = static_cast<double>(ttj::kArrivalDelayFrames + 10) * ttj::kFrameMs / 1000.0;
    EXPECT_EQ(ChartMaker::frameCountAt(onFrame), 10);
    // Just under half a frame either way rounds to the same frame.
    EXPECT_EQ(ChartMaker::frameCountAt(onFrame + 0.49 * ttj::kFrameMs / 1000.0), 10);
    EXPECT_EQ(ChartMaker::frameCountAt(onFrame - 0.49 * ttj::kFrameMs / 1000.0), 10);
    EXPECT_EQ(ChartMaker::frameCountAt(onFrame + 0.51 * ttj::kFrameMs / 1000.0), 11);
}

} // namespace
} // namespace chart::test
