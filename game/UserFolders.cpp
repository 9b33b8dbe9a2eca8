/*
 * Finds the player's config, data and state folders through one helper that tries the XDG
 * variable, then HOME. The environment is read again on each call, and nothing is created on disk.
 */
#include "game/UserFolders.hpp"

#include <cstdlib>

namespace ttj {

namespace {
constexpr const char* kGameFolder = "thump-tap-jab";

// A relative value is ignored, as the rules ask: it would depend on the working directory.
std::filesystem::path userFolder(const char* variable, const std::filesystem::path& defaultUnderHome)
{
    // An empty value is not an absolute path, so it counts as unset.
    if (const char* value = std::getenv(variable); value != nullptr && std::filesystem::path(value).is_absolute())
        return std::filesystem::path(value) / kGameFolder;
    if (const char* home = std::getenv("HOME"); home != nullptr && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / defaultUnderHome / kGameFolder;
    // Callers must check for this empty path before appending a file name.
    return {};
}
} // namespace

std::filesystem::path userConfigFolder()
{
    return userFolder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path userDataFolder()
{
    return userFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path userStateFolder()
{
    return userFolder("XDG_STATE_HOME", std::filesystem::path(".local") / "state");
}

} // namespace ttj
