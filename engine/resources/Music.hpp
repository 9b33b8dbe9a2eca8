#pragma once

#include <SFML/Audio/Music.hpp>

#include <string>

namespace zp {

/// A long piece streamed from its file while it plays.
class Music {
public:
    Music() = default;
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    /// Opening another file replaces the one opened before.
    int loadMusic(std::string filename);

    const std::string& getLabel() const { return label; }
    void setLabel(const std::string& name) { label = name; }

    sf::Music& sfmlMusic() { return music; }

    /// Plays the piece once, from the start; a level that outlasts it goes on in silence.
    void playOnce();
    void stop() { music.stop(); }

private:
    sf::Music music;
    std::string label;
};

} // namespace zp
