#include "engine/resources/Sound.hpp"

#include "engine/core/DataPath.hpp"
#include "engine/core/LogManager.hpp"

#include <SFML/Config.hpp>

#include <filesystem>
#include <system_error>

namespace zp {

Sound::~Sound()
{
    sound.reset(); // the SFML sound goes before the buffer it plays
}

int Sound::loadSound(std::string filename)
{
    const std::filesystem::path path = dataPath(filename);
    // SFML's decoders can spin for ever on a folder or a pipe: give them regular files only.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || !buffer.loadFromFile(path.string())) {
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
