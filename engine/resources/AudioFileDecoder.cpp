/*
 * Turns a sound file into mono float samples, or reports just the length its header declares. Both
 * entry points mute SFML's error stream, open the file and check its header before they use any of
 * its numbers. A failure comes back as an empty optional with the reason in error; success leaves
 * error as it was, so callers must test the optional, not the text.
 */
#include "engine/resources/AudioFileDecoder.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Config.hpp>
#include <SFML/System/Err.hpp>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <system_error>

namespace zp {

namespace {

// Counted in frames, not samples: a stereo chunk holds 16384 * 2 = 32768 samples, so a full read
// always ends on a frame boundary.
constexpr std::size_t kChunkFrames = 16384;

// SFML explains its failures on its own error stream; a tool reports them in its own words.
class QuietSfmlErrors {
public:
    // A null buffer puts the stream in a failed state, so whatever is written to it is dropped;
    // handing the saved buffer back also clears that state. The stream is shared by the whole
    // process, so guards must end in the reverse of the order they began.
    QuietSfmlErrors() : saved(sf::err().rdbuf(nullptr)) {}
    ~QuietSfmlErrors() { sf::err().rdbuf(saved); }
    QuietSfmlErrors(const QuietSfmlErrors&) = delete;
    QuietSfmlErrors& operator=(const QuietSfmlErrors&) = delete;

private:
    std::streambuf* saved;
};

bool openFile(sf::InputSoundFile& file, const std::string& path, std::string& error)
{
    // SFML's decoders can spin for ever on a folder or a pipe: give them regular files only.
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        error = "no such file";
        return false;
    }
    if (!std::filesystem::is_regular_file(path, ignored)) {
        error = "not a regular file";
        return false;
    }
#if SFML_VERSION_MAJOR >= 3
    const bool opened = file.openFromFile(std::filesystem::path(path));
#else
    const bool opened = file.openFromFile(path);
#endif
    if (!opened) {
        error = "not a sound file this build can decode";
        return false;
    }
    return true;
}

// The zero checks come first because the divisions below use both numbers.
bool checkHeader(const sf::InputSoundFile& file, std::string& error)
{
    const unsigned channels = file.getChannelCount();
    const unsigned rate = file.getSampleRate();
    if (channels == 0 || channels > AudioFileDecoder::kMaxChannels) {
        error = "declares " + std::to_string(channels) + " channels";
        return false;
    }
    if (rate == 0 || rate > AudioFileDecoder::kMaxSampleRate) {
        error = "declares a sample rate of " + std::to_string(rate) + " Hz";
        return false;
    }
    const std::uint64_t frames = static_cast<std::uint64_t>(file.getSampleCount()) / channels;
    // Whole seconds, rounded down: at 48000 Hz, 57,600,000 frames give 1200 and pass, while
    // 57,648,000 give 1201 and are refused.
    if (frames / rate > AudioFileDecoder::kMaxSeconds) {
        error = "declares " + std::to_string(frames / rate) + " seconds of sound, more than " +
                std::to_string(AudioFileDecoder::kMaxSeconds);
        return false;
    }
    return true;
}

} // namespace

std::optional<double> AudioFileDecoder::declaredSeconds(const std::string& path, std::string& error)
{
    // Declared before file and so destroyed after it, which keeps SFML quiet while the file closes
    // too.
    const QuietSfmlErrors quiet;
    sf::InputSoundFile file;
    if (!openFile(file, path, error) || !checkHeader(file, error))
        return std::nullopt;
    const std::uint64_t frames = static_cast<std::uint64_t>(file.getSampleCount()) / file.getChannelCount();
    return static_cast<double>(frames) / file.getSampleRate();
}

std::optional<AudioFileDecoder::MonoAudio> AudioFileDecoder::decode(const std::string& path, std::string& error)
{
    const QuietSfmlErrors quiet;
    sf::InputSoundFile file;
    if (!openFile(file, path, error) || !checkHeader(file, error))
        return std::nullopt;
    const unsigned channels = file.getChannelCount();
    MonoAudio audio;
    audio.sampleRate = file.getSampleRate();
    audio.samples.reserve(static_cast<std::size_t>(file.getSampleCount() / channels));

    // Read in whole frames, each averaged into one sample as it arrives; a file shorter than its
    // header says simply ends early.
    std::vector<std::int16_t> chunk(kChunkFrames * channels);
    // Averages and normalises in one step: two stereo samples of -32768 sum to -65536, and times
    // 1/65536 that is -1.0.
    const float scale = 1.0f / (32768.0f * static_cast<float>(channels));
    for (;;) {
        const std::uint64_t read = file.read(chunk.data(), chunk.size());
        const std::size_t frames = static_cast<std::size_t>(read) / channels;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            // An int is wide enough: eight channels reach at most 8 * 32768 = 262144 in size.
            int sum = 0;
            for (unsigned channel = 0; channel < channels; ++channel)
                sum += chunk[frame * channels + channel];
            audio.samples.push_back(static_cast<float>(sum) * scale);
        }
        // A short read marks the end. When the data ends exactly on a chunk boundary, one more
        // read returns 0 and stops the loop.
        if (read < chunk.size())
            break;
    }
    return audio;
}

} // namespace zp
