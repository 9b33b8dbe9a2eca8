#include "engine/display/GlyphBatch.hpp"

#include "engine/display/Color.hpp"
#include "engine/display/DisplayManager.hpp"
#include "engine/world/Box.hpp"
#include "engine/world/WorldManager.hpp"
#include "tests/engine/display/DisplayTestSupport.hpp"

#include <SFML/Config.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace zp {
namespace {

using test::DisplayTest;
using test::readBackFrame;

// A busy frame: every printable character in every colour, overlapping neighbours, whole and
// fractional cells, a moved view corner and characters half off the window.
void drawBusyFrame()
{
    DisplayManager& display = DisplayManager::instance();
    for (int row = 0; row < 24; ++row)
        for (int column = 0; column < 80; ++column)
            display.drawCh({static_cast<float>(column), static_cast<float>(row)},
                           static_cast<char>(' ' + (row * 80 + column) % 95), static_cast<Color>((row + column) % 8));
    for (int i = 0; i < 300; ++i)
        display.drawCh({0.37f * static_cast<float>(i) - 1.5f, 0.11f * static_cast<float>(i) - 0.5f},
                       static_cast<char>('!' + i % 90), static_cast<Color>(i % 8));
    display.drawText({40.5f, 23.5f}, "The quick brown fox, 0123456789!", Color::Yellow);
}

sf::Image frameDrawn(bool batched)
{
    DisplayManager& display = DisplayManager::instance();
    display.setBatching(batched);
    drawBusyFrame();
    const sf::Image frame = readBackFrame(*display.renderWindow());
    display.showFrame();
    return frame;
}

// The pixels in which two pictures of the same size differ, and by how much at most.
struct Difference {
    std::size_t pixels = 0;
    int largest = 0;
    int firstX = -1;
    int firstY = -1;
};

Difference differenceOf(const sf::Image& a, const sf::Image& b)
{
    Difference difference;
    const unsigned width = a.getSize().x;
    const std::size_t count = static_cast<std::size_t>(width) * a.getSize().y;
    for (std::size_t i = 0; i < count; ++i) {
        int largest = 0;
        for (std::size_t channel = 0; channel < 4; ++channel)
            largest =
                std::max(largest, std::abs(a.getPixelsPtr()[i * 4 + channel] - b.getPixelsPtr()[i * 4 + channel]));
        if (largest == 0)
            continue;
        if (difference.pixels++ == 0) {
            difference.firstX = static_cast<int>(i % width);
            difference.firstY = static_cast<int>(i / width);
        }
        difference.largest = std::max(difference.largest, largest);
    }
    return difference;
}

std::ostream& operator<<(std::ostream& out, const Difference& difference)
{
    return out << difference.pixels << " pixels differ, by up to " << difference.largest << ", the first at ("
               << difference.firstX << ", " << difference.firstY << ")";
}

bool samePixels(const sf::Image& a, const sf::Image& b)
{
    if (a.getSize() != b.getSize())
        return false;
    const Difference difference = differenceOf(a, b);
    if (difference.pixels != 0)
        ADD_FAILURE() << difference;
    return difference.pixels == 0;
}

std::size_t litPixels(const sf::Image& image)
{
    const std::size_t bytes = static_cast<std::size_t>(image.getSize().x) * image.getSize().y * 4;
    std::size_t lit = 0;
    for (std::size_t i = 0; i < bytes; i += 4)
        lit += (image.getPixelsPtr()[i] | image.getPixelsPtr()[i + 1] | image.getPixelsPtr()[i + 2]) != 0;
    return lit;
}

// The font's glyph texture grows while new glyphs are first met; both paths are compared on a
// font that already holds every glyph of the frame, as in every frame after the first few.
void meetEveryGlyph()
{
    drawBusyFrame();
    DisplayManager::instance().showFrame();
}

TEST_F(DisplayTest, BatchedCharactersGiveTheSamePictureAsOneDrawEach)
{
    meetEveryGlyph();
    const sf::Image oneByOne = frameDrawn(false);
    const sf::Image batched = frameDrawn(true);
    ASSERT_GT(litPixels(oneByOne), 100000u); // the frame really is busy
    EXPECT_TRUE(samePixels(oneByOne, batched));
}

// With the view moved, SFML 3 still gives the very same picture; with SFML 2.5 software
// rendering rounds a few blended edge pixels, where two glyphs overlap, one level apart
// (5 of 786432 pixels measured). The game never moves its view.
TEST_F(DisplayTest, BatchedCharactersGiveTheSamePictureWithTheViewMoved)
{
    WorldManager::instance().setView(Box{Vector{3.25f, -1.5f}, 80.0f, 24.0f});
    meetEveryGlyph();
    const sf::Image oneByOne = frameDrawn(false);
    const sf::Image batched = frameDrawn(true);
    ASSERT_EQ(oneByOne.getSize(), batched.getSize());
    const Difference difference = differenceOf(oneByOne, batched);
#if SFML_VERSION_MAJOR >= 3
    EXPECT_EQ(difference.pixels, 0u) << difference;
#else
    EXPECT_LE(difference.largest, 1) << difference;
    EXPECT_LE(difference.pixels, 20u) << difference;
#endif
}

TEST_F(DisplayTest, BatchKeepsTheCoveringOrder)
{
    DisplayManager& display = DisplayManager::instance();
    display.setBatching(true);
    display.drawCh({5, 5}, '#', Color::Red);
    display.drawCh({5, 5}, '#', Color::Blue); // drawn later, so it covers the red one
    const sf::Image frame = readBackFrame(*display.renderWindow());
    EXPECT_EQ(test::boundsOfColor(frame, sf::Color::Red).count, 0);
    EXPECT_GT(test::boundsOfColor(frame, sf::Color::Blue).count, 0);
}

TEST_F(DisplayTest, BatchDrawsNothingForBlanksAndIsEmptiedByShowingTheFrame)
{
    DisplayManager& display = DisplayManager::instance();
    detail::GlyphBatch batch;
    batch.add(display.getFont(), 25, {0, 0}, ' ', sf::Color::White);
    batch.add(display.getFont(), 25, {0, 0}, '\t', sf::Color::White);
    EXPECT_TRUE(batch.isEmpty());
    batch.add(display.getFont(), 25, {0, 0}, 'x', sf::Color::White);
    EXPECT_EQ(batch.characterCount(), 1u);

    display.setBatching(true);
    display.drawCh({1, 1}, 'x', Color::White);
    display.showFrame();
    EXPECT_EQ(litPixels(readBackFrame(*display.renderWindow())), 0u);
}

} // namespace
} // namespace zp
