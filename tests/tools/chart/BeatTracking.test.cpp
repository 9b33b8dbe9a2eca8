// The beat tracker against the synthesizer's ground truth, and beside Debian's aubiotrack and
// aubioonset on the same files: tempo within 1%, every beat within 30 ms, and F-measures at 50 ms
// for beats and onsets no lower than aubio's.

#include "support/ScratchDirectory.hpp"
#include "tests/tools/chart/Aubio.hpp"
#include "tests/tools/chart/BeatScore.hpp"
#include "tests/tools/chart/TestSongs.hpp"
#include "tools/chart/SongAnalyzer.hpp"

#include <gtest/gtest.h>

#include <cstdio>

namespace chart::test {
namespace {

// A share of the true tempo, not a number of BPM: at 120 BPM the result may be off by 1.2.
constexpr double kTempoTolerance = 0.01;
constexpr double kBeatTolerance = 0.030;
constexpr double kMinRecall = 0.95;

class BeatTracking : public ::testing::TestWithParam<std::string> {};

TEST_P(BeatTracking, FindsTheTrueBeatsAtLeastAsWellAsAubio)
{
    const zp::test::ScratchDirectory scratch;
    const TestSong song = TestSongs::make(GetParam());
    ASSERT_FALSE(song.beats.empty());
    const SongAnalysis analysis = SongAnalyzer::analyze(song.samples, song.sampleRate);
    EXPECT_TRUE(analysis.clearBeat) << "clarity " << analysis.clarity;

    // Must stop the test on a mismatch, because the loop indexes the found parts by the true
    // parts' numbers.
    ASSERT_EQ(analysis.tempo.size(), song.partBpms.size()) << "tempo parts";
    for (std::size_t part = 0; part < song.partBpms.size(); ++part) {
        EXPECT_NEAR(analysis.tempo[part].bpm, song.partBpms[part], kTempoTolerance * song.partBpms[part]);
        EXPECT_NEAR(analysis.tempo[part].startSeconds, song.partStarts[part], kBeatTolerance);
    }

    const BeatScore close(analysis.beats, song.beats, kBeatTolerance);
    // Every found beat must be paired, so one extra or doubled beat fails. Missing beats are
    // judged separately by recall: of 200 true beats, 190 must be found.
    EXPECT_EQ(close.matches(), analysis.beats.size()) << "every beat found is within 30 ms of a true one";
    EXPECT_GE(close.recall(), kMinRecall) << "true beats found within 30 ms";

    // Scored again at the default 50 ms, the same tolerance aubiotrack's beats get below, so that
    // the two F-measures can be compared.
    const BeatScore ours(analysis.beats, song.beats);
    ASSERT_TRUE(TestSongs::write(song, "song.wav"));
    ASSERT_TRUE(Aubio::available()) << "aubiotrack (Debian's aubio-tools) is needed";
    const auto aubioBeats = Aubio::beats("song.wav");
    // There is no value when the program could not be run or ended with an error; the check must
    // come before the dereference.
    ASSERT_TRUE(aubioBeats);
    const BeatScore aubio(*aubioBeats, song.beats);
    std::printf("%s: tempo %.2f BPM (true %.2f), F-measure at 50 ms: ours %.3f, aubiotrack %.3f; worst %.1f ms\n",
                song.name.c_str(), analysis.mainBpm(), song.partBpms.front(), ours.fMeasure(), aubio.fMeasure(),
                ours.worstError() * 1000.0);
    // Puts the scores in GoogleTest's XML or JSON report, where they can be followed from run to
    // run.
    RecordProperty("f_measure", std::to_string(ours.fMeasure()));
    RecordProperty("aubio_f_measure", std::to_string(aubio.fMeasure()));
    // The bar is relative: a tie passes, and a song that is hard for both programs may score low.
    EXPECT_GE(ours.fMeasure(), aubio.fMeasure());

    // The onsets the charts are made of, beside aubioonset's.
    std::vector<double> onsets;
    // The scorer takes plain times, so only the seconds of each onset are kept.
    for (const SongAnalysis::Onset& onset : analysis.onsets)
        onsets.push_back(onset.seconds);
    const auto aubioOnsets = Aubio::onsets("song.wav");
    ASSERT_TRUE(aubioOnsets);
    const double ourOnsetF = BeatScore(onsets, song.onsets).fMeasure();
    const double aubioOnsetF = BeatScore(*aubioOnsets, song.onsets).fMeasure();
    std::printf("%s: onsets, F-measure at 50 ms: ours %.3f, aubioonset %.3f\n", song.name.c_str(), ourOnsetF,
                aubioOnsetF);
    EXPECT_GE(ourOnsetF, aubioOnsetF);
}

// The parameterized test asserts that a song has true beats, so the one without any is taken out
// here and gets a test of its own.
std::vector<std::string> songsWithBeats()
{
    std::vector<std::string> names = TestSongs::names();
    names.erase(std::remove(names.begin(), names.end(), "beatless"), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Songs, BeatTracking, ::testing::ValuesIn(songsWithBeats()),
                         [](const ::testing::TestParamInfo<std::string>& row) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names: quiet-intro-115 becomes quiet_intro_115.
                             std::string name = row.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(BeatTrackingWithoutBeat, SaysSo)
{
    const TestSong song = TestSongs::make("beatless");
    const SongAnalysis analysis = SongAnalyzer::analyze(song.samples, song.sampleRate);
    EXPECT_FALSE(analysis.clearBeat) << "clarity " << analysis.clarity;
    // Checks the number behind the flag too, against the analyzer's own threshold, so the test
    // follows if that is changed.
    EXPECT_LT(analysis.clarity, SongAnalyzer::kMinClarity);
    std::printf("beatless: clarity %.3f (a beat from %.2f)\n", analysis.clarity, SongAnalyzer::kMinClarity);
}

TEST(BeatTrackingQuietIntro, StartsWhereTheBeatStarts)
{
    const TestSong song = TestSongs::make("quiet-intro-115");
    const SongAnalysis analysis = SongAnalyzer::analyze(song.samples, song.sampleRate);
    ASSERT_FALSE(analysis.beats.empty());
    // Compares first beat with first beat. In the recall check above, a start one beat late could
    // pass among the 5% of beats that may be missed.
    EXPECT_NEAR(analysis.beats.front(), song.beats.front(), kBeatTolerance);
}

TEST(BeatTrackingSilence, FindsNothing)
{
    // Twelve seconds of zeros at 48000 samples a second.
    const SongAnalysis analysis = SongAnalyzer::analyze(std::vector<float>(48000 * 12, 0.0f), 48000);
    EXPECT_FALSE(analysis.clearBeat);
    EXPECT_TRUE(analysis.onsets.empty());
}

} // namespace
} // namespace chart::test
