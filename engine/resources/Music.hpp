#pragma once

#include <SFML/Audio/Music.hpp>
#include <SFML/Config.hpp>

#include <chrono>
#include <optional>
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

    // Where in the piece the listener is at this moment: the playing position less the time the
    // sound takes to leave the speakers. Nothing while the piece is not playing, or when it plays
    // on no real device.
    std::optional<std::chrono::microseconds> heardPosition() const;
    // How late what is played now is heard: the audio library's own figure where it gives one,
    // else kDefaultOutputLatency.
    std::chrono::microseconds outputLatency() const;

    // Measured on PulseAudio through OpenAL Soft: the stream's buffering, about 55 ms, and half an
    // update of the mixer.
    static constexpr std::chrono::microseconds kDefaultOutputLatency{65'000};

private:
#if SFML_VERSION_MAJOR < 3
    // SFML 2 keeps the stream's OpenAL source to itself; the latency query needs it.
    class SourcedMusic : public sf::Music {
    public:
        unsigned int source() const { return m_source; }
    };
    SourcedMusic music;
#else
    sf::Music music;
#endif
    std::string label;
};

} // namespace zp
