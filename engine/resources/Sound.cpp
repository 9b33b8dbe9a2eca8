#include "engine/resources/Sound.hpp"

#include "engine/core/DataPath.hpp"
#include "engine/core/LogManager.hpp"

#include <SFML/Config.hpp>

namespace zp {

Sound::~Sound()
{
    sound.reset(); // the SFML sound goes before the buffer it plays
}

int Sound::loadSound(std::string filename)
{
    if (!buffer.loadFromFile(dataPath(filename).string())) {
        LogManager::instance().logMessage("zp::Sound::loadSound(): Error: Could not open file '%s'",
                                          filename.c_str());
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
