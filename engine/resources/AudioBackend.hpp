#pragma once

#include <cstdint>
#include <filesystem>

namespace zp::detail {

// Makes sure audio objects can be created safely on this machine. Without a playback
// device SFML 2's OpenAL spins and floods standard error, so such machines are switched to
// OpenAL's silent null device before the first audio object exists. Idempotent.
void prepareAudioBackend();

// What an audio file's header says it holds.
struct AudioDeclaration {
    std::uint64_t sampleCount = 0; // over all channels
    unsigned int channelCount = 0;
    unsigned int sampleRate = 0;
};

// Whether the file can hold what its header declares, judged before anything is decoded: the
// decoders size their buffers by the header (a sound's samples, a stream's second of audio), so
// a damaged one could make a small file ask for gigabytes. Channels and rate must be ones the
// audio output plays, and a WAV file cannot hold more samples than bytes.
bool declarationFits(const std::filesystem::path& file, const AudioDeclaration& declared);

} // namespace zp::detail
