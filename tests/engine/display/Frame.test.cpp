/*
 * Checks what a Frame stores and which characters its draw() sends out, cell by cell. The
 * FrameTest cases read the calls caught by the fixture's recorder and compare position, character
 * and colour in row order. The WindowFrameTest case uses the real display's showsColumn() and
 * showsRow() to check that a frame far larger than the grid is cut down without losing a visible
 * cell.
 */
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

// The first cell lies at the position minus half the size, halved as whole numbers. A 3 x 2 frame
// at (10, 5) starts at (10 - 1, 5 - 1) = (9, 4), and a width of 4 starts at 10 - 2 = 8. The
// fraction of a position is kept: 0.5 - 1 = -0.5.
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
        // One recorder serves all the cases, so calls left from the previous one would spoil the
        // comparison.
        recorder.clear();
        testCase.frame.draw(testCase.position, c);
        EXPECT_EQ(recorder.getCalls(), testCase.expected);
    }
    EXPECT_TRUE(logLines().empty());
}

TEST_F(FrameTest, EmptyFrameIsLoggedAndDrawsNothing)
{
    Frame().draw({10, 5}, Color::White);
    // A frame with a size but no characters counts as empty too.
    Frame(3, 2, "").draw({10, 5}, Color::White);

    EXPECT_TRUE(recorder.getCalls().empty());
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"zp::Frame::draw(): Frame was empty", "zp::Frame::draw(): Frame was empty"}));
}

// Four characters in a 3 x 2 frame fill the first row and one cell of the second. Centring still
// goes by the declared size, so the start stays at (9, 4).
TEST_F(FrameTest, FrameShorterThanItsSizeDrawsOnlyTheCharactersItHas)
{
    Frame(3, 2, "abcd").draw({10, 5}, Color::Red);

    const std::vector<DrawnChar> expected = {
        {{9, 4}, 'a', Color::Red}, {{10, 4}, 'b', Color::Red}, {{11, 4}, 'c', Color::Red}, {{9, 5}, 'd', Color::Red}};
    EXPECT_EQ(recorder.getCalls(), expected);
}

} // namespace
} // namespace zp

namespace zp {
namespace {

using test::DisplayTest;
using test::DrawRecorder;

using WindowFrameTest = DisplayTest;

// 300 x 200 cells centred on the grid: only the cells that can reach the window are drawn.
TEST_F(WindowFrameTest, LargeFrameDrawsOnlyTheCellsThatCanShow)
{
    // Centred on (40, 12), the frame spans columns -110 to 189 and rows -88 to 111, so it covers
    // the whole 80 x 24 grid.
    constexpr int kWidth = 300;
    constexpr int kHeight = 200;
    const Frame frame(kWidth, kHeight, std::string(static_cast<std::size_t>(kWidth * kHeight), '@'));
    DisplayManager& display = DisplayManager::instance();
    DrawRecorder recorder;
    frame.draw({40.0f, 12.0f}, Color::Yellow);

    // Counts draws per grid cell, so that both a skipped cell and one drawn twice show up.
    std::vector<std::vector<int>> drawn(24, std::vector<int>(80, 0));
    for (const test::DrawnChar& call : recorder.getCalls()) {
        EXPECT_TRUE(display.showsColumn(call.position.x) && display.showsRow(call.position.y)) << call;
        const int column = static_cast<int>(call.position.x);
        const int row = static_cast<int>(call.position.y);
        // The casts round towards zero, so -0.5 would pass for column 0; comparing with the
        // original position keeps such calls out of the count.
        if (column >= 0 && column < 80 && row >= 0 && row < 24 && call.position.x == static_cast<float>(column) &&
            call.position.y == static_cast<float>(row))
            ++drawn[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    for (int row = 0; row < 24; ++row)
        for (int column = 0; column < 80; ++column)
            EXPECT_EQ(drawn[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)], 1)
                << "cell (" << column << ", " << row << ")";
    // A few cells round the grid at most, where a glyph can still reach in.
    EXPECT_LE(recorder.getCalls().size(), std::size_t{(80 + 8) * (24 + 4)});
}

} // namespace
} // namespace zp
