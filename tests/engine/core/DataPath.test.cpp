#include "engine/core/DataPath.hpp"

#include "support/ScratchDirectory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(DataPath, BackslashSeparatesFolders)
{
    struct Case {
        const char* name;
        const char* path;
    };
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
    zp::test::ScratchDirectory scratch;
    std::filesystem::create_directories("sounds/menu");
    std::ofstream("sounds/menu/select.wav") << "data";

    const std::filesystem::path path = zp::dataPath("sounds\\menu\\select.wav");
    std::ifstream in(path);
    ASSERT_TRUE(in.is_open()) << path;
    std::string content;
    in >> content;
    EXPECT_EQ(content, "data");
}

} // namespace
