#include "engine/core/LogManager.hpp"

#include "engine/core/EngineConstants.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace zp {

namespace {
constexpr const char* kSeparator = " | ";
constexpr std::size_t kTimeStampBufferSize = 30;
// Lines kept back when they are not flushed one by one.
constexpr std::size_t kPendingLimit = 4096;
constexpr mode_t kNewFileMode = 0666; // as fopen creates files, less the umask

struct OpenedLog {
    int descriptor = -1;
    bool inUseElsewhere = false;
};

bool isRegularFile(const struct stat& info)
{
    return S_ISREG(info.st_mode);
}

// Only a regular file, or none yet: a pipe without a reader would block the open, and one
// whose reader leaves would end the game. The open never blocks; the type is checked again on
// what was opened, in case the name changed meanwhile.
OpenedLog openLogFile(const std::filesystem::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !isRegularFile(info))
        return {};
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kNewFileMode);
    if (descriptor < 0)
        return {};
    if (::fstat(descriptor, &info) != 0 || !isRegularFile(info)) {
        ::close(descriptor);
        return {};
    }
    // Truncated only once it is ours: another process's log stays as it is.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool locked = errno == EWOULDBLOCK;
        ::close(descriptor);
        return {-1, locked};
    }
    static_cast<void>(::ftruncate(descriptor, 0));
    return {descriptor, false};
}

// 0 when every byte went in, otherwise the error that stopped it.
int writeWhole(int descriptor, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(descriptor, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

// A log or standard error that can no longer be written must not end the game: the write
// fails instead, with an error the writer handles.
void ignoreWriteSignals()
{
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}
} // namespace

std::string formatTimeStamp(const TimeOfDay& time)
{
    char buffer[kTimeStampBufferSize];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%03d", time.hour, time.minute, time.second, time.millisecond);
    return buffer;
}

TimeOfDay localTimeOfDay()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = now - system_clock::from_time_t(seconds);
    const int millisecond = static_cast<int>(duration_cast<milliseconds>(sinceSecond).count());
    return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec, millisecond};
}

LogManager::LogManager() : filePath(kLogFileName), timeSource(localTimeOfDay)
{
    setType("LogManager");
}

LogManager::~LogManager()
{
    writePending();
    closeFile();
}

LogManager& LogManager::instance()
{
    static LogManager manager;
    return manager;
}

int LogManager::startUp()
{
    started = true;
    closeFile();
    ignoreWriteSignals();
    const OpenedLog opened = openLogFile(filePath);
    file = opened.descriptor;
    inUseElsewhere = opened.inUseElsewhere;
    return file >= 0 ? 0 : -1;
}

void LogManager::shutDown()
{
    closeFile();
    started = false;
}

void LogManager::closeFile()
{
    writePending();
    if (file >= 0)
        ::close(file); // also releases the lock
    file = -1;
    pending.clear();
    lostLines = 0;
}

void LogManager::setTimeSource(TimeSource source)
{
    timeSource = source ? std::move(source) : TimeSource(localTimeOfDay);
}

void LogManager::writePending()
{
    if (file < 0 || pending.empty())
        return;
    std::string text;
    if (lostLines > 0)
        text = formatTimeStamp(timeSource()) + kSeparator +
               "zp::LogManager::logMessage(): Error: " + std::to_string(lostLines) + " lines could not be written\n";
    text += pending;

    const off_t end = ::lseek(file, 0, SEEK_END);
    const int error = writeWhole(file, text);
    if (error == 0) {
        lostLines = 0;
    } else {
        // What part of the text went in is taken out again, so the next line starts a line.
        if (end >= 0)
            static_cast<void>(::ftruncate(file, end));
        if (lostLines == 0)
            reportWriteFailure(error);
        lostLines += static_cast<int>(std::count(pending.begin(), pending.end(), '\n'));
    }
    pending.clear();
}

void LogManager::reportWriteFailure(int error) const
{
    std::fprintf(stderr, "Could not write the log file %s: %s. Lines are lost until it can be written again.\n",
                 filePath.c_str(), std::strerror(error));
}

int LogManager::logMessage(const char* format, ...)
{
    char small[512];
    std::va_list args;
    va_start(args, format);
    std::va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);

    const char* message = small;
    std::vector<char> large;
    if (length >= static_cast<int>(sizeof small)) {
        large.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(large.data(), large.size(), format, copy);
        message = large.data();
    }
    va_end(copy);

    if (length < 0 || file < 0)
        return length;

    pending += formatTimeStamp(timeSource());
    pending += kSeparator;
    pending.append(message, static_cast<std::size_t>(length));
    pending += '\n';
    if (flushEachLine || pending.size() >= kPendingLimit)
        writePending();
    return length;
}

} // namespace zp
