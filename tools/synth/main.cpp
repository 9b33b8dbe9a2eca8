// zp-synth: makes the game's sounds, music and level files from the song descriptions.
// Usage: zp-synth <run folder> <song file>...
// Everything is computed from the inputs and fixed seeds, so the same sources give the same data.

#include "tools/synth/AudioFileWriter.hpp"
#include "tools/synth/Instruments.hpp"
#include "tools/synth/LevelFileWriter.hpp"
#include "tools/synth/OggSerial.hpp"
#include "tools/synth/Song.hpp"
#include "tools/synth/SongRenderer.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// Music is brought to an even loudness (about -18 dB of full scale, RMS) with its peaks bent
// below -2 dB, which leaves headroom for the Vorbis encoder's overshoot.
constexpr float kMusicRms = 0.13f;
constexpr float kMusicKnee = 0.6f;
constexpr float kMusicCeiling = 0.8f;
constexpr float kMenuPeak = 0.6f; // menu sounds sit below the music
constexpr std::uint32_t kMenuSeed = 7;

// FNV-1a of the song's name: each song gets its own noise, the same on every run.
std::uint32_t seedFor(const std::string& name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

bool writeSound(const std::filesystem::path& path, const std::vector<float>& sound, float peak)
{
    synth::Track track(sound.size());
    track.mix(0, sound, 1.0f);
    track.scale(peak / track.peak());
    if (synth::AudioFileWriter::write(path.string(), synth::Instruments::kSampleRate, track.toPcm()))
        return true;
    std::cerr << "zp-synth: cannot write " << path.string() << '\n';
    return false;
}

bool makeMenuSounds(const std::filesystem::path& sounds)
{
    synth::Instruments instruments(kMenuSeed);
    return writeSound(sounds / "menu-navigate.wav", instruments.blip(), kMenuPeak) &&
           writeSound(sounds / "menu-select.wav", instruments.chime(), kMenuPeak);
}

bool makeLevel(const std::filesystem::path& songFile, const std::filesystem::path& runFolder)
{
    std::ifstream in(songFile);
    if (!in) {
        std::cerr << "zp-synth: cannot read " << songFile.string() << '\n';
        return false;
    }
    std::string error;
    const std::optional<synth::Song> song = synth::Song::parse(in, error);
    if (!song) {
        std::cerr << songFile.string() << ": " << error << '\n';
        return false;
    }
    const std::string name = songFile.stem().string();
    synth::Track track = synth::SongRenderer(seedFor(name)).render(*song);
    track.scale(kMusicRms / track.rms());
    track.softLimit(kMusicKnee, kMusicCeiling);
    const std::filesystem::path music = runFolder / "sounds" / song->musicFile();
    const std::filesystem::path level = runFolder / "levels" / (name + ".txt");
    if (!synth::AudioFileWriter::write(music.string(), synth::Instruments::kSampleRate, track.toPcm()) ||
        !synth::OggSerial::set(music.string(), seedFor(name))) {
        std::cerr << "zp-synth: cannot write " << music.string() << '\n';
        return false;
    }
    if (!synth::LevelFileWriter::write(level.string(), *song)) {
        std::cerr << "zp-synth: cannot write " << level.string() << '\n';
        return false;
    }
    // The song's title, artist, tempo and difficulty beside its level, for the level select.
    const std::filesystem::path info = runFolder / "levels" / (name + ".info");
    std::error_code ignored;
    std::filesystem::remove(info, ignored);
    if (const std::optional<ttj::SongInfo> about = song->info()) {
        std::ofstream out(info, std::ios::binary);
        out << about->format();
        if (!out.flush()) {
            std::cerr << "zp-synth: cannot write " << info.string() << '\n';
            return false;
        }
    }
    const float seconds = static_cast<float>(track.size()) / static_cast<float>(synth::Instruments::kSampleRate);
    std::cout << "zp-synth: " << name << ": " << song->chartNotes().size() << " notes, beat of "
              << song->framesPerBeat() << " frames, " << seconds << " s\n";
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::cerr << "usage: zp-synth <run folder> <song file>...\n";
        return 2;
    }
    const std::filesystem::path runFolder = argv[1];
    std::error_code ignored;
    std::filesystem::create_directories(runFolder / "sounds", ignored);
    std::filesystem::create_directories(runFolder / "levels", ignored);
    bool ok = makeMenuSounds(runFolder / "sounds");
    for (int i = 2; i < argc; ++i)
        ok = makeLevel(argv[i], runFolder) && ok;
    return ok ? 0 : 1;
}
