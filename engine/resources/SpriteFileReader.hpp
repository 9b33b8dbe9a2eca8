#pragma once

#include <cstddef>
#include <fstream>
#include <string>

namespace zp::detail {

// Reads a sprite file line by line. A carriage return before the line feed is dropped, so
// CR LF files read like LF files; a carriage return that ends the file stays in its line.
class SpriteFileReader {
public:
    explicit SpriteFileReader(const std::string& filename);

    // False for a file that is missing or unreadable, and for anything not a regular file.
    bool isGood() const { return file.is_open() && file.good(); }
    void close() { file.close(); }

    // One header line as a decimal integer. Logs, closes the file and throws
    // std::invalid_argument when the line holds no number, holds one too large for an int,
    // or is the file's last line.
    int readHeaderNumber();

    // Reads the next line into line and returns its length. At the end of the file line keeps
    // what it held. Only the first kMaxKeptLength bytes are kept: no sprite row is longer, and
    // a damaged file with a line of a hundred megabytes must not be held in memory or logged.
    std::size_t readLine(std::string& line);

    static constexpr std::size_t kMaxKeptLength = 1 << 20;

private:
    // Logs the loader's error line: problem, then the offending line.
    [[noreturn]] void fail(const char* problem, const std::string& line);

    std::ifstream file;
    std::size_t lastLength = 0;
};

} // namespace zp::detail
