/*
 * Encodes a whole buffer of samples to a sound file in one call, for either generation of SFML's
 * interface.
 */
#include "tools/synth/AudioFileWriter.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Config.hpp>

namespace synth {

bool AudioFileWriter::write(const std::string& path, unsigned sampleRate, const std::vector<std::int16_t>& samples)
{
    constexpr unsigned kMono = 1;
    sf::OutputSoundFile file;
#if SFML_VERSION_MAJOR >= 3
    // From SFML 3 on, the position of each channel must be given as well.
    if (!file.openFromFile(path, sampleRate, kMono, {sf::SoundChannel::Mono}))
        return false;
#else
    if (!file.openFromFile(path, sampleRate, kMono))
        return false;
#endif
    file.write(samples.data(), samples.size());
    return true;
}

} // namespace synth
