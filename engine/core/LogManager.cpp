#include "engine/core/LogManager.hpp"

#include "engine/core/EngineConstants.hpp"

#include <chrono>
#include <cstdarg>
#include <ctime>
#include <vector>

namespace zp {

namespace {
constexpr const char* kSeparator = " | ";
constexpr std::size_t kTimeStampBufferSize = 30;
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

LogManager::~LogManager() = default; // the runtime closes the file; every line is already flushed

LogManager& LogManager::instance()
{
    static LogManager manager;
    return manager;
}

int LogManager::startUp()
{
    started = true;
    if (file != nullptr)
        std::fclose(file);
    file = std::fopen(filePath.c_str(), "w");
    return file != nullptr ? 0 : -1;
}

void LogManager::shutDown()
{
    if (file != nullptr) {
        std::fclose(file);
        file = nullptr;
    }
    started = false;
}

void LogManager::setTimeSource(TimeSource source)
{
    timeSource = source ? std::move(source) : TimeSource(localTimeOfDay);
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

    if (length < 0 || file == nullptr)
        return length;

    const std::string stamp = formatTimeStamp(timeSource());
    std::fputs(stamp.c_str(), file);
    std::fputs(kSeparator, file);
    std::fwrite(message, 1, static_cast<std::size_t>(length), file);
    std::fputc('\n', file);
    if (flushEachLine)
        std::fflush(file);
    return length;
}

} // namespace zp
