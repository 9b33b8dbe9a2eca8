#pragma once

#include "engine/core/Manager.hpp"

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
/// (in the working directory unless setFilePath chose another file). The file is locked
/// while it is open, so a second process cannot write over it, and a line is either
/// written whole or not at all.
class LogManager : public Manager {
public:
    using TimeSource = std::function<TimeOfDay()>;

    static LogManager& instance();

    /// Opens the log file, truncating an earlier one, and locks it. -1 when it cannot be opened:
    /// it is not a regular file (a pipe, a device, a folder), or another process holds its lock.
    int startUp() override;
    void shutDown() override;

    /// Whether the last startUp found the file locked by another process.
    bool isInUseElsewhere() const { return inUseElsewhere; }

    /// Writes "<time stamp> | <message>\n" and returns the length of the message alone,
    /// or a negative number when the format could not be expanded. Without an open file
    /// the line is dropped: there is nowhere to report it. A line the file cannot take whole
    /// (a full disk) is dropped too; the first of them is reported on standard error, and the
    /// next line written counts the lost ones.
    int logMessage(const char* format, ...) __attribute__((format(printf, 2, 3)));

    /// The file startUp opens; set it before GameManager::startUp(). Default: "zephrin.log",
    /// relative to the working directory. The folder must exist: it is not created here.
    void setFilePath(const std::filesystem::path& path) { filePath = path; }
    const std::filesystem::path& getFilePath() const { return filePath; }

    /// Whether lines are written anywhere: false before startUp and after a failed open.
    bool isFileOpen() const { return file >= 0; }

    void setFlushEachLine(bool flush) { flushEachLine = flush; }
    bool getFlushEachLine() const { return flushEachLine; }

    /// Replaces the wall clock the time stamps are read from (tests pin the time).
    void setTimeSource(TimeSource source);

    ~LogManager() override;

private:
    LogManager();

    void closeFile();
    void writePending();
    void reportWriteFailure(int error) const;

    std::filesystem::path filePath;
    int file = -1;
    bool inUseElsewhere = false;
    bool flushEachLine = true;
    // Whole lines not yet handed to the file; written at once when every line is flushed.
    std::string pending;
    // Lines dropped since the file last took a write; non-zero while writing fails.
    int lostLines = 0;
    TimeSource timeSource;
};

TimeOfDay localTimeOfDay();

} // namespace zp
