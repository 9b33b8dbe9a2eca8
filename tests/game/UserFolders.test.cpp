/*
 * Tests how the config, data and state folders are chosen from the environment. Every test runs
 * once per table row, setting or clearing that row's XDG variable before calling its folder
 * function.
 */
#include "game/UserFolders.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

using namespace ttj;

namespace {

struct FolderCase {
    const char* name;
    const char* variable;
    std::function<std::filesystem::path()> folder;
    const char* underHome;
};

const FolderCase kFolders[] = {
    {"config", "XDG_CONFIG_HOME", userConfigFolder, "/home/p/.config/thump-tap-jab"},
    {"data", "XDG_DATA_HOME", userDataFolder, "/home/p/.local/share/thump-tap-jab"},
    {"state", "XDG_STATE_HOME", userStateFolder, "/home/p/.local/state/thump-tap-jab"},
};

class UserFoldersTest : public ::testing::TestWithParam<FolderCase> {
protected:
    // Each case starts with a known HOME, which the expected fallback paths in the table rely on.
    void SetUp() override { setenv("HOME", "/home/p", 1); }
};

TEST_P(UserFoldersTest, AnAbsoluteVariableWins)
{
    setenv(GetParam().variable, "/scratch/xdg", 1);
    EXPECT_EQ(GetParam().folder(), std::filesystem::path("/scratch/xdg/thump-tap-jab"));
}

TEST_P(UserFoldersTest, UnsetEmptyOrRelativeVariableFallsBackToHome)
{
    // The cast gives all three list elements the same type, without which the loop's list would
    // not compile. Null stands for an unset variable, because setenv needs a string.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/xdg"}) {
        if (value == nullptr)
            unsetenv(GetParam().variable);
        else
            setenv(GetParam().variable, value, 1);
        EXPECT_EQ(GetParam().folder(), std::filesystem::path(GetParam().underHome)) << (value ? value : "unset");
    }
}

TEST_P(UserFoldersTest, NoHomeAndNoVariableGivesNothing)
{
    unsetenv(GetParam().variable);
    unsetenv("HOME");
    EXPECT_TRUE(GetParam().folder().empty());
}

INSTANTIATE_TEST_SUITE_P(Folders, UserFoldersTest, ::testing::ValuesIn(kFolders),
                         [](const ::testing::TestParamInfo<FolderCase>& testInfo) {
                             // The row's name becomes the test's suffix, so it must be unique and
                             // made of letters, digits or underscores.
                             return std::string(testInfo.param.name);
                         });

} // namespace
