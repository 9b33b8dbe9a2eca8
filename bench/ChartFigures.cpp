// chart-figures: the beat tracker of thump-chart against the synthesizer's ground truth, beside
// Debian's aubiotrack on the same files, then the time thump-chart make takes on a three-minute
// song.
// Usage: chart-figures <thump-chart program> <scratch folder>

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

std::vector<std::int16_t> pcm(const std::vector<float>& samples)
{
    synth::Track track(samples.size());
    track.mix(0, samples, 1.0f);
    return track.toPcm();
}

void printSong(const chart::test::TestSong& song, const std::filesystem::path& folder)
{
    const std::string file = (folder / (song.name + ".wav")).string();
    synth::AudioFileWriter::write(file, song.sampleRate, pcm(song.samples));
    const auto started = std::chrono::steady_clock::now();
    const chart::SongAnalysis analysis = chart::SongAnalyzer::analyze(song.samples, song.sampleRate);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const chart::test::BeatScore ours(analysis.beats, song.beats);
    std::string tempo;
    for (const auto& part : analysis.tempo)
        tempo += std::to_string(part.bpm).substr(0, 6) + " ";
    std::string truth;
    for (const double bpm : song.partBpms)
        truth += std::to_string(bpm).substr(0, 6) + " ";
    const auto aubioBeats = chart::test::Aubio::beats(file);
    const double aubio = aubioBeats ? chart::test::BeatScore(*aubioBeats, song.beats).fMeasure() : -1.0;
    std::printf("%-16s true %-14s ours %-14s clarity %.2f%s  F ours %.3f  aubio %.3f  worst %4.1f ms  beats %zu/%zu  "
                "%.0f ms\n",
                song.name.c_str(), truth.c_str(), tempo.c_str(), analysis.clarity, analysis.clearBeat ? "" : " (none)",
                ours.fMeasure(), aubio, ours.worstError() * 1000.0, analysis.beats.size(), song.beats.size(),
                seconds * 1000.0);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: chart-figures <thump-chart program> <scratch folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    for (const chart::test::TestSong& song : chart::test::TestSongs::all())
        printSong(song, folder);
    return 0;
}
