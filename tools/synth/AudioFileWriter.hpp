#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

// Writes mono 16-bit samples through SFML; the file name's extension picks the format
// (".wav" or ".ogg" for Ogg Vorbis).
class AudioFileWriter {
public:
    static bool write(const std::string& path, unsigned sampleRate, const std::vector<std::int16_t>& samples);
};

} // namespace synth
