#include "engine/resources/SpriteFileReader.hpp"

#include "engine/core/DataPath.hpp"
#include "engine/core/LogManager.hpp"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace zp {

namespace {
void dropCarriageReturn(std::string& line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
}
}

SpriteFileReader::SpriteFileReader(const std::string& filename)
{
    const std::filesystem::path path = dataPath(filename);
    // A folder opens as a stream here and fails only at the first read, and opening a pipe
    // waits for a writer: only a regular file is read.
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error))
        file.open(path);
}

void SpriteFileReader::readLine(std::string& line)
{
    if (std::getline(file, line))
        dropCarriageReturn(line);
}

int SpriteFileReader::readHeaderNumber()
{
    std::string line;
    std::getline(file, line);
    dropCarriageReturn(line);
    const bool goodAfterRead = file.good();

    int number = 0;
    try {
        number = std::stoi(line);
    } catch (const std::invalid_argument&) {
        fail("zp::ResourceManager::loadSprite(): Error: Expected integer, got %s", line);
    } catch (const std::out_of_range&) {
        fail("zp::ResourceManager::loadSprite(): Error: Number out of range: %s", line);
    }
    if (!goodAfterRead)
        fail("zp::ResourceManager::loadSprite(): Error: Expected integer, got %s", line);
    return number;
}

void SpriteFileReader::fail(const char* format, const std::string& line)
{
    LogManager::instance().logMessage(format, line.c_str());
    file.close();
    throw std::invalid_argument(line);
}

} // namespace zp
