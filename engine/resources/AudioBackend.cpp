#include "engine/resources/AudioBackend.hpp"

#include <SFML/Config.hpp>

#include <array>
#include <fstream>
#include <string_view>
#include <system_error>

#if SFML_VERSION_MAJOR < 3
#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#endif

namespace zp::detail {

#if SFML_VERSION_MAJOR < 3
namespace {

using OpenDevice = void* (*)(const char*);
using CloseDevice = char (*)(void*);

// Opens OpenAL's default device in a child process: the choice of backend is made once per
// process, so the parent must not initialise OpenAL before it knows the answer.
bool playbackDeviceOpens()
{
    const auto open = reinterpret_cast<OpenDevice>(dlsym(RTLD_DEFAULT, "alcOpenDevice"));
    const auto close = reinterpret_cast<CloseDevice>(dlsym(RTLD_DEFAULT, "alcCloseDevice"));
    if (open == nullptr || close == nullptr)
        return false;

    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0)
            dup2(devNull, STDERR_FILENO);
        void* device = open(nullptr);
        if (device != nullptr)
            close(device);
        _exit(device != nullptr ? 0 : 1);
    }

    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(3);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(milliseconds(5));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace
#endif

namespace {
// The most channels SFML can play, and the highest sample rate audio hardware offers.
constexpr unsigned int kMaxChannels = 8;
constexpr unsigned int kMaxSampleRate = 384000;

// "RIFF", a size, "WAVE": PCM samples follow, each of at least one byte.
bool isWaveFile(const std::filesystem::path& file)
{
    std::array<char, 12> start{};
    std::ifstream in(file, std::ios::binary);
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    return in && std::string_view(start.data(), 4) == "RIFF" && std::string_view(start.data() + 8, 4) == "WAVE";
}
} // namespace

bool declarationFits(const std::filesystem::path& file, const AudioDeclaration& declared)
{
    if (declared.channelCount == 0 || declared.channelCount > kMaxChannels)
        return false;
    if (declared.sampleRate == 0 || declared.sampleRate > kMaxSampleRate)
        return false;
    if (!isWaveFile(file))
        return true; // compressed: only decoding tells how much it holds
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    return !error && declared.sampleCount <= bytes;
}

void prepareAudioBackend()
{
#if SFML_VERSION_MAJOR < 3
    static const bool prepared = [] {
        if (std::getenv("ALSOFT_DRIVERS") == nullptr && !playbackDeviceOpens())
            setenv("ALSOFT_DRIVERS", "null", 1);
        return true;
    }();
    (void)prepared;
#endif
    // SFML 3 (miniaudio) neither spins nor floods without a device: its sounds stay silent.
}

} // namespace zp::detail
