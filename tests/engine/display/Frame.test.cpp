#include "engine/display/Frame.hpp"

#include "engine/display/Color.hpp"
#include "tests/engine/display/DisplayTestSupport.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zp {
namespace {

using test::DrawnChar;
using test::GridTest;
using test::logLines;

using FrameTest = GridTest;

TEST(Frame, DefaultFrameIsEmpty)
{
    const Frame frame;
    EXPECT_EQ(frame.getWidth(), 0);
    EXPECT_EQ(frame.getHeight(), 0);
    EXPECT_EQ(frame.getCharacters(), "");
}

TEST(Frame, KeepsItsSizeAndCharacters)
{
    const Frame frame(3, 2, "abcdef");
    EXPECT_EQ(frame.getWidth(), 3);
    EXPECT_EQ(frame.getHeight(), 2);
    EXPECT_EQ(frame.getCharacters(), "abcdef");
}

TEST_F(FrameTest, DrawsEveryCharacterCentredOnThePosition)
{
    struct Case {
        const char* name;
        Frame frame;
        Vector position;
        std::vector<DrawnChar> expected;
    };
    const Color c = Color::Green;
    const std::vector<Case> cases = {
        {"odd width, even height",
         Frame(3, 2, "abcdef"),
         {10, 5},
         {{{9, 4}, 'a', c},
          {{10, 4}, 'b', c},
          {{11, 4}, 'c', c},
          {{9, 5}, 'd', c},
          {{10, 5}, 'e', c},
          {{11, 5}, 'f', c}}},
        {"even width",
         Frame(4, 1, "wxyz"),
         {10, 5},
         {{{8, 5}, 'w', c}, {{9, 5}, 'x', c}, {{10, 5}, 'y', c}, {{11, 5}, 'z', c}}},
        {"odd height", Frame(1, 3, "123"), {2, 2}, {{{2, 1}, '1', c}, {{2, 2}, '2', c}, {{2, 3}, '3', c}}},
        {"fractional position, spaces drawn too",
         Frame(2, 2, "ab c"),
         {0.5f, 7.25f},
         {{{-0.5f, 6.25f}, 'a', c}, {{0.5f, 6.25f}, 'b', c}, {{-0.5f, 7.25f}, ' ', c}, {{0.5f, 7.25f}, 'c', c}}},
        {"single cell", Frame(1, 1, "@"), {79, 23}, {{{79, 23}, '@', c}}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        recorder.clear();
        testCase.frame.draw(testCase.position, c);
        EXPECT_EQ(recorder.getCalls(), testCase.expected);
    }
    EXPECT_TRUE(logLines().empty());
}

TEST_F(FrameTest, EmptyFrameIsLoggedAndDrawsNothing)
{
    Frame().draw({10, 5}, Color::White);
    Frame(3, 2, "").draw({10, 5}, Color::White);

    EXPECT_TRUE(recorder.getCalls().empty());
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"zp::Frame::draw(): Frame was empty", "zp::Frame::draw(): Frame was empty"}));
}

TEST_F(FrameTest, FrameShorterThanItsSizeDrawsOnlyTheCharactersItHas)
{
    Frame(3, 2, "abcd").draw({10, 5}, Color::Red);

    const std::vector<DrawnChar> expected = {
        {{9, 4}, 'a', Color::Red}, {{10, 4}, 'b', Color::Red}, {{11, 4}, 'c', Color::Red}, {{9, 5}, 'd', Color::Red}};
    EXPECT_EQ(recorder.getCalls(), expected);
}

} // namespace
} // namespace zp
