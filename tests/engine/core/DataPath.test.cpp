/*
 * Tests how a resource name becomes a path: backslashes turn into folder separators, and the name
 * is placed under the data root when one is set. The last test checks the same through the
 * resource manager and its log. The data root is shared by the whole process, so the tests that
 * set it empty it again at their end.
 */
#include "engine/core/DataPath.hpp"

#include "engine/core/LogManager.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/resources/ResourceManager.hpp"

#include "support/ScratchDirectory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(DataPath, BackslashSeparatesFolders)
{
    struct Case {
        const char* name;
        const char* path;
    };
    // Besides backslashes, the cases cover names that must come through unchanged: with a space,
    // without a folder, and with forward slashes already.
    const Case cases[] = {
        {"sprites\\LARGE-HAND-left.txt", "sprites/LARGE-HAND-left.txt"},
        {"sprites\\Single Head.txt", "sprites/Single Head.txt"},
        {"a\\b\\c.wav", "a/b/c.wav"},
        {"zp-font.ttf", "zp-font.ttf"},
        {"levels/level1.txt", "levels/level1.txt"},
    };
    for (const Case& row : cases)
        EXPECT_EQ(zp::dataPath(row.name), std::filesystem::path(row.path)) << row.name;
}

TEST(DataPath, OpensTheFileInsideTheFolder)
{
    // Made before any file, as the relative paths below are meant to land inside it.
    zp::test::ScratchDirectory scratch;
    std::filesystem::create_directories("sounds/menu");
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // it is read back.
    std::ofstream("sounds/menu/select.wav") << "data";

    const std::filesystem::path path = zp::dataPath("sounds\\menu\\select.wav");
    std::ifstream in(path);
    ASSERT_TRUE(in.is_open()) << path;
    std::string content;
    in >> content;
    EXPECT_EQ(content, "data");
}

TEST(DataPath, NamesAreTakenInsideTheDataRoot)
{
    zp::setDataRoot("/opt/game/data");
    EXPECT_EQ(zp::dataRoot(), std::filesystem::path("/opt/game/data"));
    EXPECT_EQ(zp::dataPath("sprites\\Single Head.txt"),
              std::filesystem::path("/opt/game/data/sprites/Single Head.txt"));
    EXPECT_EQ(zp::dataPath("zp-font.ttf"), std::filesystem::path("/opt/game/data/zp-font.ttf"));
    // With an empty root, names are relative paths again, as the next check shows.
    zp::setDataRoot({});
    EXPECT_EQ(zp::dataPath("zp-font.ttf"), std::filesystem::path("zp-font.ttf"));
}

// The log keeps naming the resource as the game asked for it, wherever it was found.
TEST(DataPath, ResourcesLoadFromTheDataRootWhateverTheWorkingDirectory)
{
    zp::test::ScratchDirectory scratch;
    std::filesystem::create_directories("data/sprites");
    std::filesystem::create_directory("elsewhere");
    std::ofstream("data/sprites/dot.txt") << "1\n1\n1\n1\nwhite\n*\n";
    zp::setDataRoot(scratch.root() / "data");
    // From here the sprite cannot be reached by a path relative to the working directory, so
    // loading it succeeds only through the data root.
    std::filesystem::current_path("elsewhere");

    zp::LogManager& log = zp::LogManager::instance();
    // Started after the change of folder; the log is read back below by its bare name from that
    // same folder.
    ASSERT_EQ(log.startUp(), 0);
    zp::ResourceManager& resources = zp::ResourceManager::instance();
    resources.startUp();
    EXPECT_EQ(resources.loadSprite("sprites\\dot.txt", "dot"), 0);
    EXPECT_EQ(resources.loadSprite("sprites\\absent.txt", "absent"), -1);
    log.shutDown();

    ASSERT_NE(resources.findSprite("dot"), nullptr);
    // Read only after the log was shut down.
    const std::vector<std::string> lines = zp::test::readLines("zephrin.log");
    // An assertion, not an expectation: with fewer lines the indexing below would run past the
    // end.
    ASSERT_EQ(lines.size(), 3u);
    // The first 15 characters of a log line stand before the message and are left out of the
    // comparison.
    EXPECT_EQ(lines[0].substr(15), "Loading 'dot' from file 'sprites\\dot.txt'");
    EXPECT_EQ(lines[2].substr(15),
              "zp::ResourceManager::loadSprite(): Error: File sprites\\absent.txt could not be read.");
    zp::setDataRoot({});
}

} // namespace
