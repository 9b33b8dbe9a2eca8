#include "engine/resources/SpriteFileReader.hpp"

#include "engine/core/DataPath.hpp"
#include "engine/core/LogManager.hpp"

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <system_error>

namespace zp::detail {

SpriteFileReader::SpriteFileReader(const std::string& filename)
{
    const std::filesystem::path path = dataPath(filename);
    // A folder opens as a stream here and fails only at the first read, and opening a pipe
    // waits for a writer: only a regular file is read.
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error))
        file.open(path);
}

std::size_t SpriteFileReader::readLine(std::string& line)
{
    // As std::getline: a stream already at its end fails here and leaves the line as it was.
    const std::istream::sentry ready(file, true);
    if (!ready)
        return lastLength;

    line.clear();
    std::size_t length = 0;
    bool endsInCarriageReturn = false;
    bool endsInLineFeed = false;
    std::streambuf& buffer = *file.rdbuf();
    for (;;) {
        const int c = buffer.sbumpc();
        if (c == std::char_traits<char>::eof()) {
            file.setstate(length == 0 ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
            break;
        }
        if (c == '\n') {
            endsInLineFeed = true;
            break;
        }
        if (line.size() < kMaxKeptLength)
            line.push_back(static_cast<char>(c));
        ++length;
        endsInCarriageReturn = c == '\r';
    }
    // Only a carriage return before a line feed is part of the line end; one that ends the file is a cell.
    if (endsInCarriageReturn && endsInLineFeed) {
        if (line.size() == length)
            line.pop_back();
        --length;
    }
    lastLength = length;
    return length;
}

int SpriteFileReader::readHeaderNumber()
{
    std::string line;
    readLine(line);
    const bool goodAfterRead = file.good();

    int number = 0;
    try {
        number = std::stoi(line);
    } catch (const std::invalid_argument&) {
        fail("Expected integer, got ", line);
    } catch (const std::out_of_range&) {
        fail("Number out of range: ", line);
    }
    if (!goodAfterRead)
        fail("Expected integer, got ", line);
    return number;
}

void SpriteFileReader::fail(const char* problem, const std::string& line)
{
    LogManager::instance().logMessage("zp::ResourceManager::loadSprite(): Error: %s%s", problem, line.c_str());
    file.close();
    throw std::invalid_argument(line);
}

} // namespace zp::detail
