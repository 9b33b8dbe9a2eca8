#pragma once

#include <fstream>
#include <string>

namespace zp {

// Reads a sprite file line by line. A carriage return before the line feed is dropped, so
// CR LF files read like LF files.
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

    // Reads the next line into line. At the end of the file line keeps what it held.
    void readLine(std::string& line);

private:
    [[noreturn]] void fail(const char* format, const std::string& line);

    std::ifstream file;
};

} // namespace zp
