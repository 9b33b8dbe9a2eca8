#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zp {

/// Reads a whole sound file (any format the SFML in use decodes: WAV, OGG Vorbis and FLAC at
/// least) into one channel of float samples, for tools that analyse music rather than play it.
/// The channels are averaged into one. Files whose header declares more than kMaxSeconds of
/// sound, no channels or an impossible sample rate are refused before anything is allocated.
class AudioFileDecoder {
public:
    struct MonoAudio {
        std::vector<float> samples; ///< -1 to 1
        unsigned sampleRate = 0;
        double seconds() const { return sampleRate == 0 ? 0.0 : static_cast<double>(samples.size()) / sampleRate; }
    };

    static constexpr unsigned kMaxSeconds = 20 * 60;
    static constexpr unsigned kMaxSampleRate = 384000;
    static constexpr unsigned kMaxChannels = 8;

    /// The file's samples, or nothing with error set to a short reason ("not a sound file this
    /// build can decode").
    static std::optional<MonoAudio> decode(const std::string& path, std::string& error);

    /// Only the header: the length in seconds the file declares, or nothing with error set.
    static std::optional<double> declaredSeconds(const std::string& path, std::string& error);
};

} // namespace zp
