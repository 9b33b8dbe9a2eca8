#include "game/DataLocation.hpp"

#include "engine/core/DataPath.hpp"
#include "engine/core/EngineConstants.hpp"
#include "engine/core/LogManager.hpp"
#include "game/CommandLine.hpp"
#include "game/InstallLayout.hpp"
#include "game/UserFolders.hpp"

#include <array>
#include <system_error>

namespace ttj {

namespace {
constexpr std::array<const char*, 3> kDataFolders = {"sprites", "sounds", "levels"};

// The kernel's name for this process's executable, links resolved: a symbolic link to the game
// (say in /usr/local/bin) still leads to the install tree the executable came from.
std::filesystem::path runningExecutable()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}
} // namespace

bool DataLocation::holdsGameData(const std::filesystem::path& folder)
{
    std::error_code error;
    for (const char* name : kDataFolders)
        if (!std::filesystem::is_directory(folder / name, error))
            return false;
    return true;
}

DataLocation DataLocation::find(const std::filesystem::path& workingDirectory, const std::filesystem::path& executable,
                                const std::filesystem::path& stateFolder)
{
    DataLocation location;
    if (holdsGameData(workingDirectory)) {
        location.log = zp::kLogFileName;
        return location;
    }
    location.workingDirectory = false;
    location.root = (executable.parent_path() / kDataFromExecutable).lexically_normal();
    if (!stateFolder.empty())
        location.log = stateFolder / zp::kLogFileName;
    return location;
}

DataLocation DataLocation::forThisRun()
{
    std::error_code error;
    return find(std::filesystem::current_path(error), runningExecutable(), userStateFolder());
}

void DataLocation::prepare(std::ostream& err) const
{
    if (workingDirectory)
        return;
    zp::setDataRoot(root);
    // An empty path opens nothing, so the engine's default in the working directory is not used.
    zp::LogManager::instance().setFilePath(log);
    const char* const withoutLog = "; the game runs without a log\n";
    if (log.empty()) {
        err << CommandLine::kProgramName << ": no folder for the log: neither XDG_STATE_HOME nor HOME is set"
            << withoutLog;
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(log.parent_path(), error);
    if (error)
        err << CommandLine::kProgramName << ": cannot create the log folder " << log.parent_path() << ": "
            << error.message() << withoutLog;
}

void DataLocation::reportLogFile(std::ostream& err) const
{
    std::error_code error;
    // prepare() has already said why when there is no folder to write in.
    if (workingDirectory || log.empty() || !std::filesystem::is_directory(log.parent_path(), error))
        return;
    if (!zp::LogManager::instance().isFileOpen())
        err << CommandLine::kProgramName << ": cannot write the log file " << log << "; the game runs without a log\n";
}

} // namespace ttj
