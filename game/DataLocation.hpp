#pragma once

#include <filesystem>
#include <ostream>

namespace ttj {

// Where one run of the game reads its data and writes its log. A working directory that holds
// the data folders (a build's run folder, a developer's copy) keeps both there, as the engine
// does by default. Anywhere else the game uses the data installed with its executable and keeps
// its log in the player's state folder, so it writes neither into the install tree nor into
// whatever folder it was started from.
class DataLocation {
public:
    static DataLocation find(const std::filesystem::path& workingDirectory, const std::filesystem::path& executable,
                             const std::filesystem::path& stateFolder);
    // For this process: its working directory, its own executable, the player's state folder.
    static DataLocation forThisRun();

    // Whether a folder holds the game's data folders: sprites/, sounds/ and levels/.
    static bool holdsGameData(const std::filesystem::path& folder);

    bool inWorkingDirectory() const { return workingDirectory; }
    // Empty in the working directory: the engine's default, names opened as given.
    const std::filesystem::path& dataRoot() const { return root; }
    // Relative in the working directory; empty when the player has no state folder.
    const std::filesystem::path& logFile() const { return log; }

    // Before GameManager::startUp(): hands the data root and the log file to the engine and
    // creates the log's folder. A folder that cannot be made is reported on err; the game then
    // runs without a log.
    void prepare(std::ostream& err) const;
    // After GameManager::startUp(): a log file that could not be opened is reported on err.
    void reportLogFile(std::ostream& err) const;

private:
    DataLocation() = default;

    bool workingDirectory = true;
    std::filesystem::path root;
    std::filesystem::path log;
};

} // namespace ttj
