#pragma once

#include "engine/core/Manager.hpp"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace zp {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

/// "hh:mm:ss.mmm", exactly 12 characters for a valid time of day.
std::string formatTimeStamp(const TimeOfDay& time);

/// The engine's diagnostic log: one time-stamped, flushed line per message in "zephrin.log"
/// (in the working directory unless setFilePath chose another file).
class LogManager : public Manager {
public:
    using TimeSource = std::function<TimeOfDay()>;

    static LogManager& instance();

    /// Opens the log file, truncating an earlier one. -1 when it cannot be opened.
    int startUp() override;
    void shutDown() override;

    /// Writes "<time stamp> | <message>\n" and returns the length of the message alone,
    /// or a negative number when the format could not be expanded. Without an open file
    /// the line is dropped: there is nowhere to report it.
    int logMessage(const char* format, ...) __attribute__((format(printf, 2, 3)));

    /// The file startUp opens; set it before GameManager::startUp(). Default: "zephrin.log",
    /// relative to the working directory. The folder must exist: it is not created here.
    void setFilePath(const std::filesystem::path& path) { filePath = path; }
    const std::filesystem::path& getFilePath() const { return filePath; }

    /// Whether lines are written anywhere: false before startUp and after a failed open.
    bool isFileOpen() const { return file != nullptr; }

    void setFlushEachLine(bool flush) { flushEachLine = flush; }
    bool getFlushEachLine() const { return flushEachLine; }

    /// Replaces the wall clock the time stamps are read from (tests pin the time).
    void setTimeSource(TimeSource source);

    ~LogManager() override;

private:
    LogManager();

    std::filesystem::path filePath;
    std::FILE* file = nullptr;
    bool flushEachLine = true;
    TimeSource timeSource;
};

TimeOfDay localTimeOfDay();

} // namespace zp
