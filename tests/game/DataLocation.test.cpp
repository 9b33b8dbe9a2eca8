/*
 * Checks where the game looks for its data and where it puts its log. A location is found from the
 * working directory, the executable's path and a state folder; prepare() then sets the engine's
 * data root and log path, the log manager is started, and reportLogFile() says whether the log
 * could be opened. That order matters, since the path has to be set before the log starts and the
 * report needs the outcome. Log path and data root belong to the whole process, so they are put
 * back after each test.
 */
#include "game/DataLocation.hpp"

#include "engine/core/DataPath.hpp"
#include "engine/core/LogManager.hpp"
#include "game/InstallLayout.hpp"
#include "support/ScratchDirectory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using ttj::DataLocation;
namespace fs = std::filesystem;

namespace {

const fs::path kExecutable = "/opt/ttj/games/thump-tap-jab";
const fs::path kInstalledData = "/opt/ttj/share/games/thump-tap-jab";

class DataLocationTest : public ::testing::Test {
protected:
    // Puts back the defaults that prepare() may have changed, so the next test does not inherit a
    // log path inside a deleted folder. The log is shut down before its path changes.
    void TearDown() override
    {
        zp::LogManager::instance().shutDown();
        zp::LogManager::instance().setFilePath("zephrin.log");
        zp::setDataRoot({});
    }

    static void makeDataFolders(const fs::path& folder, const std::vector<const char*>& names)
    {
        for (const char* name : names)
            fs::create_directories(folder / name);
    }

    // Every file below the folder, as paths relative to it.
    static std::vector<fs::path> filesBelow(const fs::path& folder)
    {
        // Directory iteration has no fixed order, so the result can be compared directly only
        // while a single file is expected.
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (!entry.is_directory())
                files.push_back(entry.path().lexically_relative(folder));
        return files;
    }

    // The tests count on its root being the working directory: relative names such as "elsewhere"
    // and "zephrin.log" are looked up again below root().
    zp::test::ScratchDirectory scratch;
};

TEST_F(DataLocationTest, TheInstalledDataIsFoundFromTheExecutable)
{
    EXPECT_EQ((fs::path("/opt/ttj/games") / ttj::kDataFromExecutable).lexically_normal(), kInstalledData);
}

TEST_F(DataLocationTest, AWorkingDirectoryWithTheDataKeepsEverythingThere)
{
    makeDataFolders(scratch.root(), {"sprites", "sounds", "levels"});
    const DataLocation location = DataLocation::find(scratch.root(), kExecutable, scratch.root() / "state");
    EXPECT_TRUE(location.inWorkingDirectory());
    // An empty root leaves data names relative to the working directory.
    EXPECT_EQ(location.dataRoot(), fs::path());
    EXPECT_EQ(location.logFile(), fs::path("zephrin.log"));

    // The engine's defaults stay as they are: the log and the names relative to this folder.
    std::ostringstream err;
    location.prepare(err);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(zp::dataRoot(), fs::path());
    EXPECT_EQ(zp::LogManager::instance().getFilePath(), fs::path("zephrin.log"));
    // With the data at hand the state folder is not needed, and prepare() must not create it.
    EXPECT_FALSE(fs::exists(scratch.root() / "state"));
    zp::LogManager::instance().startUp();
    location.reportLogFile(err);
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(fs::exists(scratch.root() / "zephrin.log"));
}

// Any of the three folders missing, or a file in a folder's place: this is not a data folder.
TEST_F(DataLocationTest, OtherwiseTheInstalledDataAndTheStateFolder)
{
    // The named folders are made first; then file, unless null, is written as an empty plain file
    // under the name of a missing folder.
    struct Case {
        const char* name;
        std::vector<const char*> folders;
        const char* file;
    };
    const std::vector<Case> cases = {
        {"empty", {}, nullptr},
        {"no-levels", {"sprites", "sounds"}, nullptr},
        {"no-sprites", {"sounds", "levels"}, nullptr},
        {"no-sounds", {"sprites", "levels"}, nullptr},
        {"levels-a-file", {"sprites", "sounds"}, "levels"},
    };
    for (const Case& row : cases) {
        const fs::path folder = scratch.root() / row.name;
        fs::create_directory(folder);
        makeDataFolders(folder, row.folders);
        if (row.file != nullptr)
            scratch.writeFile(fs::path(row.name) / row.file, "");
        const DataLocation location = DataLocation::find(folder, kExecutable, "/home/p/.local/state/thump-tap-jab");
        EXPECT_FALSE(location.inWorkingDirectory()) << row.name;
        EXPECT_EQ(location.dataRoot(), kInstalledData) << row.name;
        EXPECT_EQ(location.logFile(), fs::path("/home/p/.local/state/thump-tap-jab/zephrin.log")) << row.name;
    }
}

TEST_F(DataLocationTest, InstalledTheLogGoesToTheStateFolderWhichIsCreated)
{
    // An empty working directory selects the installed layout, and a log written there by mistake
    // would show up in the file list at the end.
    fs::create_directory("elsewhere");
    fs::current_path("elsewhere");
    const fs::path state = scratch.root() / "xdg-state" / "thump-tap-jab";
    const DataLocation location =
        DataLocation::find(fs::current_path(), scratch.root() / "games" / "thump-tap-jab", state);

    std::ostringstream err;
    location.prepare(err);
    EXPECT_EQ(zp::dataRoot(), scratch.root() / "share" / "games" / "thump-tap-jab");
    ASSERT_TRUE(fs::is_directory(state));
    EXPECT_EQ(zp::LogManager::instance().startUp(), 0);
    location.reportLogFile(err);
    zp::LogManager::instance().logMessage("installed");
    EXPECT_EQ(err.str(), "");

    const std::vector<std::string> lines = zp::test::readLines(state / "zephrin.log");
    ASSERT_EQ(lines.size(), 1u);
    // The time stamp "hh:mm:ss.mmm | " is 12 + 3 = 15 characters wide.
    EXPECT_EQ(lines[0].substr(15), "installed");
    // The log is the one file in the whole scratch folder, so nothing was written beside the data
    // or in the working directory.
    EXPECT_EQ(filesBelow(scratch.root()), std::vector<fs::path>{"xdg-state/thump-tap-jab/zephrin.log"});
}

// The game runs on without a log, says so once, and writes nothing anywhere else.
TEST_F(DataLocationTest, AStateFolderThatCannotBeUsedIsReportedOnce)
{
    scratch.writeFile("not-a-folder", "");
    struct Case {
        const char* name;
        fs::path state;
        std::string message;
    };
    // The parent of this path is a plain file, so creating the folder fails.
    const fs::path blocked = scratch.root() / "not-a-folder" / "thump-tap-jab";
    const fs::path taken = scratch.root() / "taken" / "thump-tap-jab";
    // Here the state folder itself is fine, but a folder occupies the log file's name, so opening
    // the log is what fails.
    fs::create_directories(taken / "zephrin.log");
    const std::vector<Case> cases = {
        {"below a file", blocked,
         "thump-tap-jab: cannot create the log folder \"" + blocked.string() +
             "\": Not a directory; the game runs without a log\n"},
        {"log file a folder", taken,
         "thump-tap-jab: cannot write the log file \"" + (taken / "zephrin.log").string() +
             "\"; the game runs without a log\n"},
        {"no state folder", fs::path(),
         "thump-tap-jab: no folder for the log: neither XDG_STATE_HOME nor HOME is set; the game runs without a log\n"},
    };
    fs::create_directory("elsewhere");
    fs::current_path("elsewhere");
    for (const Case& row : cases) {
        const DataLocation location = DataLocation::find(fs::current_path(), kExecutable, row.state);
        std::ostringstream err;
        location.prepare(err);
        EXPECT_EQ(zp::LogManager::instance().startUp(), -1) << row.name;
        location.reportLogFile(err);
        zp::LogManager::instance().logMessage("dropped");
        // The stream holds the output of prepare() and reportLogFile() together, so a problem
        // reported by both would fail here.
        EXPECT_EQ(err.str(), row.message) << row.name;
        // Each row needs a log manager that is shut down before prepare() sets the next path.
        zp::LogManager::instance().shutDown();
    }
    EXPECT_TRUE(fs::is_empty(scratch.root() / "elsewhere"));
    EXPECT_TRUE(fs::is_empty(taken / "zephrin.log"));
}

} // namespace
