#include "engine/resources/AudioBackend.hpp"

#include <SFML/Config.hpp>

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
