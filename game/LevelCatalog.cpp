/*
 * Turns a level number into its file names and reads what can be told about the level without
 * playing it. Nothing is cached: each query opens and reads its file again. The readers share
 * openRegular, whose unopened stream stands for a missing, irregular or oversized file, and they
 * then fall back to no song information, a numbered title or zero notes.
 */
#include "game/LevelCatalog.hpp"

#include "engine/core/DataPath.hpp"
#include "engine/core/LogManager.hpp"
#include "game/LevelLine.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace ttj {

namespace {
constexpr const char* kLevelFolder = "levels\\level";
// As the level loader: only a regular file of a sensible size is read, so a pipe cannot block
// the menu and a huge file cannot stall it.
constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

std::ifstream openRegular(const std::string& name)
{
    const std::filesystem::path path = zp::dataPath(name);
    std::error_code error;
    // When the size cannot be read, file_size returns the largest uintmax_t, which is over the
    // limit, so that file is refused too.
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > kMaxFileBytes)
        return {};
    return std::ifstream(path, std::ios::binary);
}
} // namespace

std::string LevelCatalog::levelFile(int level)
{
    return kLevelFolder + std::to_string(level) + ".txt";
}

std::string LevelCatalog::infoFile(int level)
{
    return kLevelFolder + std::to_string(level) + ".info";
}

std::optional<SongInfo> LevelCatalog::songInfo(int level)
{
    const std::string name = infoFile(level);
    std::ifstream in = openRegular(name);
    if (!in.is_open())
        return std::nullopt;
    std::optional<SongInfo> info = SongInfo::parse(in);
    if (!info)
        zp::LogManager::instance().logMessage("LevelCatalog::songInfo(): Malformed song information in '%s'",
                                              name.c_str());
    return info;
}

std::string LevelCatalog::title(int level)
{
    const std::optional<SongInfo> info = songInfo(level);
    return info ? info->title : "Level " + std::to_string(level);
}

int LevelCatalog::noteCount(int level)
{
    std::ifstream in = openRegular(levelFile(level));
    std::string line;
    // Line 1 names the music.
    if (!std::getline(in, line))
        return 0;
    int notes = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // "2 120" adds one; a blank line or a lone "2" adds nothing.
        notes += LevelLine::parse(line).isNote() ? 1 : 0;
    }
    return notes;
}

} // namespace ttj
