#include "engine/resources/Music.hpp"

#include "engine/core/DataPath.hpp"
#include "engine/core/LogManager.hpp"

#include <SFML/Config.hpp>

namespace zp {

int Music::loadMusic(std::string filename)
{
    if (!music.openFromFile(dataPath(filename).string())) {
        LogManager::instance().logMessage("zp::Music::loadMusic(): Error: Could not open file '%s'",
                                          filename.c_str());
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
