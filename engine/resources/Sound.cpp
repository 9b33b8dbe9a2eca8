#include "engine/resources/Sound.hpp"

#include "engine/core/DataPath.hpp"
#include "engine/core/LogManager.hpp"

#include "engine/resources/AudioBackend.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Config.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

namespace zp {

namespace {
constexpr std::uint64_t kChunkSamples = 1 << 16;

// Decodes the file a chunk at a time, so memory grows with what the file really holds and never
// with what its header claims; a file holding fewer samples than it declares is refused, as
// SFML's own loader does.
bool decodeWhole(const std::filesystem::path& path, sf::SoundBuffer& buffer)
{
    sf::InputSoundFile file;
#if SFML_VERSION_MAJOR >= 3
    if (!file.openFromFile(path))
        return false;
#else
    if (!file.openFromFile(path.string()))
        return false;
#endif
    const detail::AudioDeclaration declared{file.getSampleCount(), file.getChannelCount(), file.getSampleRate()};
    if (!detail::declarationFits(path, declared))
        return false;
    std::vector<std::int16_t> samples;
    while (samples.size() < declared.sampleCount) {
        const std::size_t at = samples.size();
        const std::uint64_t wanted = std::min<std::uint64_t>(kChunkSamples, declared.sampleCount - at);
        samples.resize(at + static_cast<std::size_t>(wanted));
        const std::uint64_t got = file.read(samples.data() + at, wanted);
        samples.resize(at + static_cast<std::size_t>(got));
        if (got < wanted)
            break;
    }
    if (samples.size() != declared.sampleCount)
        return false;
#if SFML_VERSION_MAJOR >= 3
    return buffer.loadFromSamples(samples.data(), samples.size(), declared.channelCount, declared.sampleRate,
                                  file.getChannelMap());
#else
    return buffer.loadFromSamples(samples.data(), samples.size(), declared.channelCount, declared.sampleRate);
#endif
}
} // namespace

Sound::~Sound()
{
    sound.reset(); // the SFML sound goes before the buffer it plays
}

int Sound::loadSound(std::string filename)
{
    const std::filesystem::path path = dataPath(filename);
    // SFML's decoders can spin for ever on a folder or a pipe: give them regular files only.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || !decodeWhole(path, buffer)) {
        LogManager::instance().logMessage("zp::Sound::loadSound(): Error: Could not open file '%s'", filename.c_str());
        return -1;
    }
    sound = std::make_unique<sf::Sound>(buffer);
    return 0;
}

void Sound::playOnce()
{
    if (!sound)
        return;
#if SFML_VERSION_MAJOR >= 3
    sound->setLooping(false);
#else
    sound->setLoop(false);
#endif
    sound->play();
}

} // namespace zp
