#pragma once

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <memory>
#include <string>

namespace zp {

/// A short effect decoded into memory at load, so it starts at once. The SFML sound points
/// into this object's buffer: a loaded Sound must never move.
class Sound {
public:
    Sound() = default;
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    int loadSound(std::string filename);

    const std::string& getLabel() const { return label; }
    void setLabel(const std::string& name) { label = name; }

    /// None before a successful load.
    sf::Sound* sfmlSound() { return sound.get(); }

    /// Starts the effect once from the beginning; silent when nothing is loaded.
    void playOnce();

private:
    std::unique_ptr<sf::Sound> sound;
    sf::SoundBuffer buffer;
    std::string label;
};

} // namespace zp
