// chart-figures: the beat tracker of thump-chart against the synthesizer's ground truth, beside
// Debian's aubiotrack on the same files, then the time thump-chart make takes on a three-minute
// song.
// Usage: chart-figures <scratch folder>

#include "tests/tools/chart/Aubio.hpp"
#include "tests/tools/chart/BeatScore.hpp"
#include "tests/tools/chart/TestSongs.hpp"
#include "tools/chart/SongAnalyzer.hpp"
#include "tools/synth/AudioFileWriter.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Lays the samples at offset 0 of a track of the same length, at gain 1, and lets the track
// convert them to the 16-bit values that AudioFileWriter takes.
std::vector<std::int16_t> pcm(const std::vector<float>& samples)
{
    synth::Track track(samples.size());
    track.mix(0, samples, 1.0f);
    return track.toPcm();
}

// Prints one row of the beat table. The tracker gets the float samples straight from memory while
// aubiotrack reads the WAV file, so the file has to be written before Aubio::beats() runs.
// printOnsets() later reads the same file by the same name.
void printSong(const chart::test::TestSong& song, const std::filesystem::path& folder)
{
    const std::string file = (folder / (song.name + ".wav")).string();
    synth::AudioFileWriter::write(file, song.sampleRate, pcm(song.samples));
    // The clock starts after the WAV is written and stops before any scoring, so the last column
    // holds the analysis alone.
    const auto started = std::chrono::steady_clock::now();
    const chart::SongAnalysis analysis = chart::SongAnalyzer::analyze(song.samples, song.sampleRate);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const chart::test::BeatScore ours(analysis.beats, song.beats);
    std::string tempo;
    // Six characters of std::to_string() keep the columns even: 124.000000 becomes 124.00 and
    // 90.000000 becomes 90.000. A song with several tempo parts lists them one after another.
    for (const auto& part : analysis.tempo)
        tempo += std::to_string(part.bpm).substr(0, 6) + " ";
    std::string truth;
    for (const double bpm : song.partBpms)
        truth += std::to_string(bpm).substr(0, 6) + " ";
    const auto aubioBeats = chart::test::Aubio::beats(file);
    // Without a result from aubiotrack the score is -1, which no F-measure can reach, so a missing
    // run cannot be mistaken for a score of 0.
    const double aubio = aubioBeats ? chart::test::BeatScore(*aubioBeats, song.beats).fMeasure() : -1.0;
    std::printf("%-16s true %-14s ours %-14s clarity %.2f%s  F ours %.3f  aubio %.3f  worst %4.1f ms  "
                "beats ours/aubio/true %zu/%zu/%zu  %.0f ms\n",
                song.name.c_str(), truth.c_str(), tempo.c_str(), analysis.clarity, analysis.clearBeat ? "" : " (none)",
                ours.fMeasure(), aubio, ours.worstError() * 1000.0, analysis.beats.size(),
                aubioBeats ? aubioBeats->size() : 0, song.beats.size(), seconds * 1000.0);
}

// Runs a shell command and returns its wall-clock seconds, the start of the shell included. A
// non-zero status is reported on stderr but the time is still returned, so a figure counts only if
// no such message came with it.
double secondsOf(const std::string& command)
{
    const auto started = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "chart-figures: failed: %s\n", command.c_str());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// thump-chart make on a three-minute Ogg Vorbis song, decoding included, and aubiotrack on it.
void timeLongSong(const std::filesystem::path& folder)
{
    const chart::test::TestSong song = chart::test::TestSongs::steady("three-minutes", 124.0, 180.0);
    const std::filesystem::path file = folder / "three-minutes.ogg";
    chart::test::TestSongs::write(song, file.string());
    const std::filesystem::path data = folder / "data";
    std::filesystem::create_directories(data);
    // The single quotes keep a path with spaces as one shell argument, and the program's own
    // output is discarded so that it does not land between the printed figures.
    const std::string make = std::string("'") + THUMP_CHART_PROGRAM + "' make '" + file.string() +
                             "' --level 1 --difficulty hard --force --data '" + data.string() + "' >/dev/null";
    const std::string aubio = "aubiotrack -i '" + file.string() + "' >/dev/null 2>&1";
    std::printf("\n%s\n", make.c_str());
    for (int run = 1; run <= 3; ++run)
        std::printf("  run %d: thump-chart make %.2f s, aubiotrack %.2f s\n", run, secondsOf(make), secondsOf(aubio));
}

// Onsets found against every struck sound of the song, ours beside aubioonset's.
void printOnsets(const chart::test::TestSong& song, const std::filesystem::path& folder)
{
    // Only names the WAV: printSong() must already have written it to this folder for the same
    // song.
    const std::string file = (folder / (song.name + ".wav")).string();
    const chart::SongAnalysis analysis = chart::SongAnalyzer::analyze(song.samples, song.sampleRate);
    // BeatScore compares plain lists of seconds, so the times are taken out of the onset records.
    std::vector<double> ours;
    for (const chart::SongAnalysis::Onset& onset : analysis.onsets)
        ours.push_back(onset.seconds);
    const auto aubio = chart::test::Aubio::onsets(file);
    const chart::test::BeatScore ourScore(ours, song.onsets);
    const double aubioF = aubio ? chart::test::BeatScore(*aubio, song.onsets).fMeasure() : -1.0;
    std::printf("%-16s onsets F ours %.3f  aubioonset %.3f  found ours/aubio/true %zu/%zu/%zu\n", song.name.c_str(),
                ourScore.fMeasure(), aubioF, ours.size(), aubio ? aubio->size() : 0, song.onsets.size());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: chart-figures <scratch folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Missing parent folders are created too, and a folder that already exists is no error.
    std::filesystem::create_directories(folder);
    std::printf(
        "Beat tracking on the synthesizer's ground truth: tempo (BPM, per part), F-measure at 50 ms (ours,\n"
        "aubiotrack), the largest error of one of our matched beats, beats found and true, our analysis time\n");
    for (const std::string& name : chart::test::TestSongs::names())
        printSong(chart::test::TestSongs::make(name), folder);
    // Larger changes of tempo than the tests hold the tracker to.
    printSong(chart::test::TestSongs::tempoChange("change-90-150", 90.0, 150.0, 13.0), folder);
    printSong(chart::test::TestSongs::tempoChange("change-140-95", 140.0, 95.0, 13.0), folder);
    std::printf("\nOnsets against every struck sound (F-measure at 50 ms)\n");
    // Has to follow the first loop, which wrote a WAV for each of these names.
    for (const std::string& name : chart::test::TestSongs::names())
        printOnsets(chart::test::TestSongs::make(name), folder);
    timeLongSong(folder);
    return 0;
}
