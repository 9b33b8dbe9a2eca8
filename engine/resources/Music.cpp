#include "engine/resources/Music.hpp"

#include "engine/core/DataPath.hpp"
#include "engine/core/LogManager.hpp"

#include "engine/resources/AudioBackend.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Config.hpp>

#include <filesystem>
#include <system_error>

namespace zp {

namespace {
// The stream sizes its buffer by the header's rate and channels: they are checked first.
bool headerFits(const std::filesystem::path& path)
{
    sf::InputSoundFile file;
#if SFML_VERSION_MAJOR >= 3
    if (!file.openFromFile(path))
        return false;
#else
    if (!file.openFromFile(path.string()))
        return false;
#endif
    return detail::declarationFits(path, {file.getSampleCount(), file.getChannelCount(), file.getSampleRate()});
}
} // namespace

int Music::loadMusic(std::string filename)
{
    const std::filesystem::path path = dataPath(filename);
    // SFML's decoders can spin for ever on a folder or a pipe: give them regular files only.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || !headerFits(path) || !music.openFromFile(path.string())) {
        LogManager::instance().logMessage("zp::Music::loadMusic(): Error: Could not open file '%s'", filename.c_str());
        return -1;
    }
    return 0;
}

void Music::playOnce()
{
#if SFML_VERSION_MAJOR >= 3
    music.setLooping(false);
#else
    music.setLoop(false);
#endif
    music.play();
}

} // namespace zp
