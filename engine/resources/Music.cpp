#include "engine/resources/Music.hpp"

#include "engine/core/DataPath.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/resources/AudioBackend.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Config.hpp>

#include <cstdint>
#include <filesystem>
#include <system_error>

#if SFML_VERSION_MAJOR < 3
#include <dlfcn.h>
#endif

namespace zp {

namespace {
#if SFML_VERSION_MAJOR < 3
// OpenAL Soft's AL_SOFT_source_latency, looked up at run time: SFML links OpenAL, the engine
// does not, and the extension may be missing.
using GetSourcedv = void (*)(unsigned int source, int parameter, double* values);
constexpr int kSecOffsetLatency = 0x1201; // AL_SEC_OFFSET_LATENCY_SOFT: offset and latency, seconds
constexpr double kMinReportedLatency = 0.005;
constexpr double kMaxReportedLatency = 1.0;

GetSourcedv sourceLatencyQuery()
{
    using IsExtensionPresent = char (*)(const char*);
    using GetProcAddress = void* (*)(const char*);
    static const GetSourcedv query = []() -> GetSourcedv {
        const auto present = reinterpret_cast<IsExtensionPresent>(dlsym(RTLD_DEFAULT, "alIsExtensionPresent"));
        const auto address = reinterpret_cast<GetProcAddress>(dlsym(RTLD_DEFAULT, "alGetProcAddress"));
        if (present == nullptr || address == nullptr || !present("AL_SOFT_source_latency"))
            return nullptr;
        return reinterpret_cast<GetSourcedv>(address("alGetSourcedvSOFT"));
    }();
    return query;
}
#endif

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

std::optional<std::chrono::microseconds> Music::heardPosition() const
{
    if (music.getStatus() != sf::SoundSource::Status::Playing || detail::audioOutputIsSilent())
        return std::nullopt;
    return std::chrono::microseconds(music.getPlayingOffset().asMicroseconds()) - outputLatency();
}

std::chrono::microseconds Music::outputLatency() const
{
#if SFML_VERSION_MAJOR < 3
    // Asked of the music's own source once it plays: the figure is the device's, as of now.
    if (const GetSourcedv query = sourceLatencyQuery()) {
        double offsetAndLatency[2] = {0.0, -1.0};
        query(music.source(), kSecOffsetLatency, offsetAndLatency);
        // After the stream ran dry (the process was stopped) OpenAL Soft reports about a
        // millisecond for a while, until PulseAudio's own figure is back: no real output is that
        // quick, so such a figure is passed over for the default.
        if (offsetAndLatency[1] >= kMinReportedLatency && offsetAndLatency[1] < kMaxReportedLatency)
            return std::chrono::microseconds(static_cast<std::int64_t>(offsetAndLatency[1] * 1e6));
    }
#endif
    // SFML 3 (miniaudio) tells no output latency.
    return kDefaultOutputLatency;
}

} // namespace zp
