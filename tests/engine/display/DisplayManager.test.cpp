/*
 * Checks the display from its start-up to the pixels it leaves in a real window. Most cases draw
 * through the display singleton, then read the frame back and compare the bounds of one colour
 * with the cell where the character belongs. Others attach a recorder and check the drawCh calls
 * themselves, which are reported even when there is no window. Reading back must come before
 * showFrame(), since that call clears the window for the next frame. Window settings such as
 * title, cursor, border and vertical sync are asked of the X server or the GL context, not of the
 * display.
 */
#include "engine/display/DisplayManager.hpp"

#include "engine/core/GameManager.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/display/Color.hpp"
#include "engine/display/GlyphBatch.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/ViewObject.hpp"
#include "engine/events/EventStep.hpp"
#include "engine/world/Object.hpp"
#include "engine/world/WorldManager.hpp"
#include "tests/engine/display/DisplayTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

// Xlib's macros (None, Status, Bool) would clash with the headers above, so it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
// After Xlib, for the same reason; the window's GL context tells whether vertical sync is on.
#include <GL/glx.h>

namespace zp {
namespace {

using test::boundsOfColor;
using test::DisplayTest;
using test::DrawnChar;
using test::DrawRecorder;
using test::logLines;
using test::PixelBounds;
using test::readBackFrame;
using test::ScratchDirectory;

// The 1024 by 768 window divided into 80 columns and 24 rows: 1024 / 80 = 12.8 and 768 / 24 = 32.
// Columns therefore mostly start between two pixels, while rows start on whole ones.
constexpr float kCellWidth = 12.8f;
constexpr float kCellHeight = 32.0f;

// The text names drawCh(), but toSfmlColor() logs the same line when it is called directly.
const std::string kInvalidColorLine = "zp::DisplayManager::drawCh(): Invalid Color";

// What the X server holds for the window: its title, its size and whether it is mapped.
struct ServerWindow {
    // The defaults match no window the tests expect, so a failed connection or query shows up as a
    // failed comparison in the caller.
    std::string title = "<none>";
    int width = 0;
    int height = 0;
    bool viewable = false;
};

// Opens a connection of its own, so the answers come from the X server and not from what SFML
// remembers about the window.
ServerWindow serverWindow(sf::RenderWindow& window)
{
    ServerWindow found;
    ::Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return found;
#if SFML_VERSION_MAJOR >= 3
    const ::Window handle = window.getNativeHandle();
#else
    const ::Window handle = window.getSystemHandle();
#endif
    char* name = nullptr;
    if (XFetchName(display, handle, &name) != 0 && name != nullptr) {
        found.title = name;
        // Xlib allocates the name, so it is copied into the string first and then given back with
        // XFree.
        XFree(name);
    }
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, handle, &attributes) != 0) {
        found.width = attributes.width;
        found.height = attributes.height;
        // IsViewable means that the window and all its ancestors are mapped; a mapped window
        // inside an unmapped parent does not count.
        found.viewable = attributes.map_state == IsViewable;
    }
    XCloseDisplay(display);
    return found;
}

// Where a character drawn at a cell position must leave its pixels. Glyphs are a little wider
// than a cell at this size, so the right edge may spill into the next cell, but the glyph is
// centred in its own cell and never reaches the cells to its left, above or below.
void expectGlyphInCell(const PixelBounds& bounds, float cellX, float cellY)
{
    const float left = kCellWidth * cellX;
    const float top = kCellHeight * cellY;
    // Stops this helper alone: a fatal assertion returns from the function it stands in, and the
    // calling test goes on. The bounds of an empty result would mean nothing in the checks below.
    ASSERT_GT(bounds.count, 0) << "nothing drawn for the cell at (" << cellX << ", " << cellY << ")";
    EXPECT_GE(bounds.left, left - 1.0f);
    EXPECT_LT(bounds.right, left + 1.5f * kCellWidth);
    // The right bound is inclusive, hence the extra 1. In cell 1, pixels 13 to 25 cover 13 up to
    // 26, so the centre is 19.5, between 12.8 and 25.6.
    const float centre = (static_cast<float>(bounds.left) + static_cast<float>(bounds.right) + 1.0f) / 2.0f;
    EXPECT_GT(centre, left);
    EXPECT_LT(centre, left + kCellWidth);
    EXPECT_GE(bounds.top, top);
    EXPECT_LT(bounds.bottom, top + kCellHeight);
}

// Stricter than boundsOfColor(): it counts a pixel of any colour, including the faintest edge
// shades that the colour search leaves out. That makes it fit for proving that a frame is empty.
int nonBlackPixels(const sf::Image& image)
{
    int count = 0;
    for (unsigned int y = 0; y < image.getSize().y; ++y)
        for (unsigned int x = 0; x < image.getSize().x; ++x)
#if SFML_VERSION_MAJOR >= 3
            if (image.getPixel({x, y}) != sf::Color::Black)
#else
            if (image.getPixel(x, y) != sf::Color::Black)
#endif
                ++count;
    return count;
}

// ---------------------------------------------------------------------------------------------
// Start-up and shut-down

TEST_F(DisplayTest, StartUpOpensTheZephrinWindowAt1024By768)
{
    DisplayManager& display = DisplayManager::instance();
    EXPECT_TRUE(display.isStarted());
    ASSERT_NE(display.renderWindow(), nullptr);
    EXPECT_TRUE(window().isOpen());
    EXPECT_EQ(window().getSize().x, 1024u);
    EXPECT_EQ(window().getSize().y, 768u);
    const ServerWindow onServer = serverWindow(window());
    EXPECT_EQ(onServer.title, "Zephrin");
    EXPECT_EQ(onServer.width, 1024);
    EXPECT_EQ(onServer.height, 768);
    EXPECT_TRUE(onServer.viewable);
}

TEST_F(DisplayTest, GridAndCellSizesFollowTheWindow)
{
    const DisplayManager& display = DisplayManager::instance();
    EXPECT_EQ(display.windowWidth(), 1024);
    EXPECT_EQ(display.windowHeight(), 768);
    EXPECT_EQ(display.gridColumns(), 80);
    EXPECT_EQ(display.gridRows(), 24);
    EXPECT_FLOAT_EQ(display.cellWidth(), 12.8f);
    EXPECT_FLOAT_EQ(display.cellHeight(), 32.0f);
    EXPECT_EQ(display.characterSize(), 25u);
}

TEST_F(DisplayTest, SecondStartUpKeepsTheWindow)
{
    DisplayManager& display = DisplayManager::instance();
    const sf::RenderWindow* first = display.renderWindow();

    // A start-up with a window already open succeeds and changes nothing; the same pointer and the
    // empty log show that no second window was tried.
    EXPECT_EQ(display.startUp(), 0);

    EXPECT_EQ(display.renderWindow(), first);
    EXPECT_TRUE(display.renderWindow()->isOpen());
    EXPECT_TRUE(display.isStarted());
    EXPECT_TRUE(logLines().empty());
}

TEST_F(DisplayTest, ShutDownClosesTheWindowAndStartUpOpensANewOne)
{
    DisplayManager& display = DisplayManager::instance();
    display.shutDown();
    EXPECT_EQ(display.renderWindow(), nullptr);
    EXPECT_FALSE(display.isStarted());
    // Drawing after shut-down fails with -1 and does not touch the window that is gone.
    EXPECT_EQ(display.drawCh({1, 1}, '#', Color::Red), -1);

    ASSERT_EQ(display.startUp(), 0);
    ASSERT_NE(display.renderWindow(), nullptr);
    EXPECT_TRUE(display.renderWindow()->isOpen());
    EXPECT_TRUE(display.isStarted());
    EXPECT_EQ(display.drawCh({1, 1}, '#', Color::Red), 0);
    // Pixels on screen prove that the second start-up made the font usable again, not just the
    // window.
    expectGlyphInCell(boundsOfColor(readBackFrame(window()), sf::Color::Red), 1, 1);
}

// Uses no fixture, because DisplayTest puts the font in place and requires start-up to succeed.
TEST(DisplayManagerStartUp, WithoutTheFontLeavesTheWindowOpenButNotStarted)
{
    ScratchDirectory scratch; // no font in it
    ASSERT_EQ(LogManager::instance().startUp(), 0);
    DisplayManager& display = DisplayManager::instance();

    EXPECT_EQ(display.startUp(), -1);

    EXPECT_EQ(logLines(),
              std::vector<std::string>{"zp::DisplayManager::startUp(): Could not open font file zp-font.ttf"});
    ASSERT_NE(display.renderWindow(), nullptr);
    EXPECT_TRUE(display.renderWindow()->isOpen());
    EXPECT_FALSE(display.isStarted());

    // The window exists, so a later start-up stops at once, without trying the font again.
    scratch.provideFont();
    // A return of 0 means here that a window exists, not that start-up is complete. isStarted()
    // stays false after the earlier failure, so it is the call that tells the two apart.
    EXPECT_EQ(display.startUp(), 0);
    EXPECT_FALSE(display.isStarted());
    EXPECT_EQ(logLines().size(), 1u);
}

TEST(DisplayManagerStartUp, WithoutAnXDisplayLogsAndReturnsInsteadOfAborting)
{
    // Before anything reaches SFML: without a display it would abort the process.
    ASSERT_EQ(unsetenv("DISPLAY"), 0);
    ScratchDirectory scratch;
    // With the font in place, the missing X display is the one thing left that can make start-up
    // fail.
    scratch.provideFont();
    ASSERT_EQ(LogManager::instance().startUp(), 0);
    DisplayManager& display = DisplayManager::instance();

    EXPECT_EQ(display.startUp(), -1);

    EXPECT_EQ(logLines(), std::vector<std::string>{"zp::DisplayManager::startUp(): Could not allocate RenderWindow"});
    EXPECT_EQ(display.renderWindow(), nullptr);
    EXPECT_FALSE(display.isStarted());
    EXPECT_EQ(display.drawCh({1, 1}, '#', Color::White), -1);
    display.showFrame(); // nothing to show, and no crash
    EXPECT_EQ(display.setTitle("Thump"), -1);
}

TEST(DisplayManagerWithoutWindow, DrawChReturnsMinusOneAndStillReachesTheListener)
{
    ScratchDirectory scratch;
    ASSERT_EQ(LogManager::instance().startUp(), 0);
    DisplayManager& display = DisplayManager::instance();
    DrawRecorder recorder;

    EXPECT_EQ(display.drawCh({3, 4}, 'x', Color::Cyan), -1);
    // drawText() returns 0 even though drawCh() returns -1 for its characters, so its result does
    // not tell whether anything reached a window. The two letters start at 40 - 2 / 2 = 39.
    EXPECT_EQ(display.drawText({40, 2}, "ab", Color::Red), 0);
    display.showFrame();

    const std::vector<DrawnChar> expected = {
        {{3, 4}, 'x', Color::Cyan}, {{39, 2}, 'a', Color::Red}, {{40, 2}, 'b', Color::Red}};
    EXPECT_EQ(recorder.getCalls(), expected);
    EXPECT_TRUE(logLines().empty());
}

// ---------------------------------------------------------------------------------------------
// Colours

TEST(ToSfmlColor, GivesTheEightOpaqueColours)
{
    struct Case {
        Color color;
        sf::Color expected;
    };
    const Case cases[] = {
        {Color::Black, sf::Color(0, 0, 0, 255)},    {Color::Red, sf::Color(255, 0, 0, 255)},
        {Color::Green, sf::Color(0, 255, 0, 255)},  {Color::Yellow, sf::Color(255, 255, 0, 255)},
        {Color::Blue, sf::Color(0, 0, 255, 255)},   {Color::Magenta, sf::Color(255, 0, 255, 255)},
        {Color::Cyan, sf::Color(0, 255, 255, 255)}, {Color::White, sf::Color(255, 255, 255, 255)},
    };
    for (const Case& c : cases) {
        const sf::Color got = toSfmlColor(c.color);
        // The channels are 8-bit values, which a stream would print as characters; the casts make
        // the failure message show numbers.
        EXPECT_EQ(got, c.expected) << "colour " << static_cast<int>(c.color) << " gave " << int(got.r) << ","
                                   << int(got.g) << "," << int(got.b) << "," << int(got.a);
    }
}

TEST(ToSfmlColor, InvalidColourIsLoggedAndBlack)
{
    ScratchDirectory scratch;
    ASSERT_EQ(LogManager::instance().startUp(), 0);

    EXPECT_EQ(toSfmlColor(static_cast<Color>(9)), sf::Color(0, 0, 0, 255));
    EXPECT_EQ(toSfmlColor(static_cast<Color>(-1)), sf::Color(0, 0, 0, 255));

    // Two bad conversions give two lines: repeated errors are not merged.
    EXPECT_EQ(logLines(), (std::vector<std::string>{kInvalidColorLine, kInvalidColorLine}));
}

TEST_F(DisplayTest, InvalidColourIsLoggedOncePerCharacterAndDrawnBlack)
{
    DisplayManager& display = DisplayManager::instance();

    EXPECT_EQ(display.drawCh({5, 5}, '#', static_cast<Color>(9)), 0);
    display.drawText({20, 8}, "##", static_cast<Color>(9));

    // One line from drawCh() and one for each of the two characters of the text. The log is read
    // before readBackFrame() flushes the batch, so the colour has already been checked by the time
    // the draw calls return.
    EXPECT_EQ(logLines(), (std::vector<std::string>{kInvalidColorLine, kInvalidColorLine, kInvalidColorLine}));
    // Black on the black background: nothing shows.
    EXPECT_EQ(nonBlackPixels(readBackFrame(window())), 0);
}

// ---------------------------------------------------------------------------------------------
// What reaches the window

TEST_F(DisplayTest, EachColourLandsInItsOwnCell)
{
    struct Case {
        Vector cell;
        Color color;
        sf::Color pixels;
    };
    // One frame holds all seven, so each needs its own colour to be found by. Black is left out
    // because it cannot be seen on the background. The cells lie well apart since a glyph may
    // spill to the right, and the last case is the grid's last cell.
    const Case cases[] = {
        {{1, 1}, Color::Red, sf::Color::Red},           {{5, 2}, Color::Green, sf::Color::Green},
        {{12, 4}, Color::Yellow, sf::Color::Yellow},    {{30, 7}, Color::Blue, sf::Color::Blue},
        {{50, 10}, Color::Magenta, sf::Color::Magenta}, {{70, 20}, Color::Cyan, sf::Color::Cyan},
        {{79, 23}, Color::White, sf::Color::White},
    };
    DisplayManager& display = DisplayManager::instance();
    for (const Case& c : cases)
        EXPECT_EQ(display.drawCh(c.cell, '#', c.color), 0);

    const sf::Image frame = readBackFrame(window());
    for (const Case& c : cases) {
        SCOPED_TRACE("colour " + std::to_string(static_cast<int>(c.color)));
        expectGlyphInCell(boundsOfColor(frame, c.pixels), c.cell.x, c.cell.y);
    }
}

// What SFML itself draws for one character of the engine's font, for comparison.
sf::Image referenceGlyph(sf::RenderWindow& window, char ch, unsigned int size, bool bold, Vector pixel)
{
#if SFML_VERSION_MAJOR >= 3
    sf::Text text(DisplayManager::instance().getFont());
#else
    sf::Text text;
    text.setFont(DisplayManager::instance().getFont());
#endif
    // Draws with sf::Text directly, past the display's own batching, so that the result can serve
    // as an independent yardstick.
    text.setString(sf::String(ch));
    text.setCharacterSize(size);
    text.setStyle(bold ? sf::Text::Bold : sf::Text::Regular);
    text.setFillColor(sf::Color::Red);
    text.setPosition({pixel.x, pixel.y});
    window.draw(text);
    // The image must be taken before showFrame() clears the window. The clearing in turn keeps
    // this glyph out of the next reference.
    const sf::Image image = readBackFrame(window);
    DisplayManager::instance().showFrame();
    return image;
}

bool samePixels(const sf::Image& a, const sf::Image& b)
{
    // Four bytes per pixel, one for each of red, green, blue and alpha: a 1024 by 768 image has
    // 3,145,728 of them.
    const std::size_t bytes = static_cast<std::size_t>(a.getSize().x) * a.getSize().y * 4;
    // The sizes are compared first, and && stops there if they differ, so std::equal never reads
    // past the end of the second image.
    return a.getSize() == b.getSize() && std::equal(a.getPixelsPtr(), a.getPixelsPtr() + bytes, b.getPixelsPtr());
}

TEST_F(DisplayTest, CharacterIsDrawnBoldAtSize25FromTheCellCorner)
{
    // Cell (3, 2) starts at pixel (38.4, 64). The fraction is kept, since it affects how the edges
    // are antialiased and the images must match byte for byte.
    const Vector pixel{3 * kCellWidth, 2 * kCellHeight};
    const sf::Image bold25 = referenceGlyph(window(), 'W', 25, true, pixel);
    const sf::Image regular25 = referenceGlyph(window(), 'W', 25, false, pixel);
    const sf::Image bold24 = referenceGlyph(window(), 'W', 24, true, pixel);
    ASSERT_FALSE(samePixels(bold25, regular25)); // the comparison can tell them apart
    ASSERT_FALSE(samePixels(bold25, bold24));

    ASSERT_EQ(DisplayManager::instance().drawCh({3, 2}, 'W', Color::Red), 0);

    EXPECT_TRUE(samePixels(readBackFrame(window()), bold25));
}

TEST_F(DisplayTest, CellOneOneStartsAtPixel12Point8By32)
{
    DisplayManager& display = DisplayManager::instance();
    display.drawCh({0, 0}, '#', Color::Green);
    display.drawCh({1, 1}, '#', Color::Red);
    const sf::Image frame = readBackFrame(window());
    const PixelBounds origin = boundsOfColor(frame, sf::Color::Green);
    const PixelBounds oneOne = boundsOfColor(frame, sf::Color::Red);

    expectGlyphInCell(origin, 0, 0);
    expectGlyphInCell(oneOne, 1, 1);
    // The same glyph, 12.8 pixels to the right and 32 down: 12 or 13 whole pixels, exactly 32.
    EXPECT_GE(oneOne.left - origin.left, 12);
    // 12.8 is no whole number of pixels, so the left edge may round either way; the row height of
    // 32 is whole and allows an exact comparison below.
    EXPECT_LE(oneOne.left - origin.left, 13);
    EXPECT_EQ(oneOne.top - origin.top, 32);
    EXPECT_EQ(oneOne.bottom - origin.bottom, 32);
}

TEST_F(DisplayTest, HalfColumnLandsHalfWayBetweenColumns)
{
    DisplayManager& display = DisplayManager::instance();
    display.drawCh({10, 3}, '#', Color::Green);
    display.drawCh({10.5f, 6}, '#', Color::Red); // another row, so the two do not overlap
    display.drawCh({11, 9}, '#', Color::Blue);
    const sf::Image frame = readBackFrame(window());
    const PixelBounds whole = boundsOfColor(frame, sf::Color::Green);
    const PixelBounds half = boundsOfColor(frame, sf::Color::Red);
    const PixelBounds next = boundsOfColor(frame, sf::Color::Blue);

    // x 134.4 is 6.4 pixels after column 10 (x 128): not snapped to either column.
    ASSERT_GT(half.count, 0);
    // 6.4 pixels round to 6 or 7. Snapping to a column would give 0 or about 13 for one of the two
    // distances.
    EXPECT_GE(half.left - whole.left, 6);
    EXPECT_LE(half.left - whole.left, 7);
    EXPECT_GE(next.left - half.left, 6);
    EXPECT_LE(next.left - half.left, 7);
    EXPECT_EQ(half.top - whole.top, 3 * 32);
}

TEST_F(DisplayTest, MovingTheViewCornerMovesEverythingTheOtherWay)
{
    DisplayManager& display = DisplayManager::instance();
    WorldManager& world = WorldManager::instance();
    display.drawCh({5, 3}, '#', Color::Red);
    display.drawCh({40, 12}, '@', Color::Red);
    // The bounds cover both characters at once, so the comparison also shows that they keep their
    // distance from each other.
    const PixelBounds unmoved = boundsOfColor(readBackFrame(window()), sf::Color::Red);
    // Without clearing here, the second picture would still hold the unmoved characters and the
    // bounds would span both pairs.
    display.showFrame();

    Box view = world.getView();
    // 2.5 columns are exactly 32 pixels: '#' moves from pixel (64, 96) to (32, 64). A whole-pixel
    // shift keeps the antialiasing the same, which is what lets the pixel counts be compared for
    // equality. One column, 12.8 pixels, would not.
    view.corner = {2.5f, 1.0f};
    world.setView(view);
    display.drawCh({5, 3}, '#', Color::Red);
    display.drawCh({40, 12}, '@', Color::Red);
    const PixelBounds moved = boundsOfColor(readBackFrame(window()), sf::Color::Red);

    ASSERT_GT(moved.count, 0);
    // 2.5 cells left is 32 pixels; a row up is 32 pixels.
    EXPECT_EQ(unmoved.left - moved.left, 32);
    EXPECT_EQ(unmoved.right - moved.right, 32);
    EXPECT_EQ(unmoved.top - moved.top, 32);
    EXPECT_EQ(unmoved.bottom - moved.bottom, 32);
    EXPECT_EQ(moved.count, unmoved.count);
}

TEST_F(DisplayTest, ShowFrameClearsTheWindowForTheNextFrame)
{
    DisplayManager& display = DisplayManager::instance();
    display.drawCh({1, 1}, '#', Color::White);
    // Makes sure there is something to clear; otherwise the final check would pass on a window
    // that was empty all along.
    ASSERT_GT(nonBlackPixels(readBackFrame(window())), 0);

    display.showFrame();

    EXPECT_EQ(nonBlackPixels(readBackFrame(window())), 0);
}

TEST_F(DisplayTest, SpaceLeavesNothingOnScreen)
{
    DisplayManager& display = DisplayManager::instance();
    // A character without ink still counts as drawn, so the result is 0 and not an error.
    EXPECT_EQ(display.drawCh({1, 1}, ' ', Color::White), 0);
    EXPECT_EQ(nonBlackPixels(readBackFrame(window())), 0);
}

TEST_F(DisplayTest, TextIsDrawnCharacterByCharacterAcrossCells)
{
    DisplayManager& display = DisplayManager::instance();
    display.drawText({40, 12}, "#", Color::Red);
    // Three characters start at 40 - 3 / 2 = 39 with whole-number division, so the two marks stand
    // at 39 and 41 with the space between them.
    display.drawText({40, 14}, "# #", Color::Green);
    const sf::Image frame = readBackFrame(window());

    expectGlyphInCell(boundsOfColor(frame, sf::Color::Red), 40, 12);
    const PixelBounds pair = boundsOfColor(frame, sf::Color::Green);
    // Columns 39 and 41: the pair reaches from the first cell to the third.
    EXPECT_GE(pair.left, static_cast<int>(39 * kCellWidth) - 1);
    EXPECT_LT(pair.left, static_cast<int>(40 * kCellWidth));
    EXPECT_GT(pair.right, static_cast<int>(41 * kCellWidth));
    EXPECT_LT(pair.right, static_cast<int>(42.5f * kCellWidth));
}

// ---------------------------------------------------------------------------------------------
// drawText centring, seen through the listener

TEST_F(DisplayTest, DrawTextCentresOnX)
{
    struct Case {
        std::string text;
        float firstColumn;
    };
    // The first column is 40 minus half the length, rounded down: 5 letters give 40 - 2 = 38, and
    // so do 4. For the empty text the 0 is never used, as no call is expected.
    const Case cases[] = {{"Score", 38}, {"Quit", 38}, {"Q", 40}, {"ab", 39}, {"", 0}};
    DisplayManager& display = DisplayManager::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        // Made anew in each round, so every case starts with an empty list. Its destructor takes
        // the listener off again before the next one is set.
        DrawRecorder recorder;
        EXPECT_EQ(display.drawText({40, 7}, c.text, Color::Yellow), 0);
        std::vector<DrawnChar> expected;
        for (std::size_t i = 0; i < c.text.size(); ++i)
            expected.push_back({{c.firstColumn + static_cast<float>(i), 7}, c.text[i], Color::Yellow});
        EXPECT_EQ(recorder.getCalls(), expected);
    }
}

TEST_F(DisplayTest, DrawTextKeepsAFractionalCentre)
{
    DrawRecorder recorder;
    // Half of three letters is rounded down to 1, but the fraction of the centre stays: 10.5 - 1 =
    // 9.5.
    DisplayManager::instance().drawText({10.5f, 2.25f}, "abc", Color::Blue);
    const std::vector<DrawnChar> expected = {
        {{9.5f, 2.25f}, 'a', Color::Blue}, {{10.5f, 2.25f}, 'b', Color::Blue}, {{11.5f, 2.25f}, 'c', Color::Blue}};
    EXPECT_EQ(recorder.getCalls(), expected);
}

TEST_F(DisplayTest, ListenerSeesWorldPositionsBeforeTheViewIsTakenOff)
{
    WorldManager& world = WorldManager::instance();
    Box view = world.getView();
    view.corner = {5, 3};
    world.setView(view);
    DrawRecorder recorder;

    // With the corner at (5, 3) this shows in window cell (2, 1), yet the listener must be given
    // (7, 4). Tests that use a recorder can therefore ignore the view.
    EXPECT_EQ(DisplayManager::instance().drawCh({7, 4}, 'k', Color::Magenta), 0);

    EXPECT_EQ(recorder.getCalls(), (std::vector<DrawnChar>{{{7, 4}, 'k', Color::Magenta}}));
}

// ---------------------------------------------------------------------------------------------
// The game loop's draw pass

// Draws one letter where it is and ends the game after the first frame.
class Marker : public Object {
public:
    Marker(char shownLetter, int layer, Vector where) : letter(shownLetter)
    {
        setAltitude(layer);
        setPosition(where);
    }
    int handleEvent(const Event& event) override
    {
        // The game over flag is set during the step, and the frame in progress is still drawn.
        // That gives the test exactly one draw pass to look at.
        if (event.isA("zp::step"))
            GameManager::instance().setGameOver(true);
        return 0;
    }
    int draw() override { return DisplayManager::instance().drawCh(getPosition(), letter, Color::White); }

private:
    char letter;
};

TEST_F(DisplayTest, GameLoopDrawsLayerByLayerSkippingObjectsOutsideTheView)
{
    // Created first but in layer 4, so that drawing in order of creation would give a different
    // string from drawing by layer.
    new Marker('c', 4, {10, 10});
    new Marker('a', 0, {11, 10});
    new Marker('b', 2, {12, 10});
    new Marker('x', 5, {13, 10});  // above the highest layer
    new Marker('y', -1, {14, 10}); // below the lowest
    new Marker('z', 2, {100, 50}); // outside the view
    new Marker('e', 2, {80, 24});  // its box touches the view's far corner
    new Marker('d', 0, {12, 11});
    auto* view = new ViewObject(); // a text view far outside the view is still drawn
    view->setLabel("V");
    view->setShowValue(false);
    view->setBorder(false);
    view->setPosition({200, 200});
    DrawRecorder recorder;

    // Returns once a marker has ended the game, so the calls of the whole frame are recorded by
    // then.
    GameManager::instance().run();

    std::string letters;
    for (const DrawnChar& call : recorder.getCalls())
        letters += call.ch;
    // Layer 0 gives a and d, layer 2 gives b and e, layer 4 gives c and then the text view, whose
    // default altitude is 4. Within a layer the order is that of creation. The space after V
    // belongs to the view's text.
    EXPECT_EQ(letters, "adbecV ");
    // The frame was shown and the window cleared for the next one.
    EXPECT_EQ(nonBlackPixels(readBackFrame(window())), 0);
}

// The edges of the area where a character can show: found by walking out from the grid until
// the display says no.
struct EdgePlace {
    const char* name;
    Vector position;
};

std::vector<EdgePlace> firstPlacesThatCannotShow()
{
    DisplayManager& display = DisplayManager::instance();
    // A power of two, so repeated steps add up without rounding error. The place found lies at
    // most 1/64 of a cell past the limit: 0.2 pixels across or half a pixel down.
    constexpr float kStep = 1.0f / 64.0f;
    float left = 0.0f, right = 79.0f, top = 0.0f, bottom = 23.0f;
    while (display.showsColumn(left))
        left -= kStep;
    while (display.showsColumn(right))
        right += kStep;
    while (display.showsRow(top))
        top -= kStep;
    while (display.showsRow(bottom))
        bottom += kStep;
    // The other coordinate stays well inside the grid, so each place tests one edge alone.
    return {{"left", {left, 10.0f}}, {"right", {right, 10.0f}}, {"top", {40.0f, top}}, {"bottom", {40.0f, bottom}}};
}

TEST_F(DisplayTest, CharactersWhereTheDisplayWillNotDrawThemWouldPutNoInkInTheWindow)
{
    DisplayManager& display = DisplayManager::instance();
    for (const EdgePlace& place : firstPlacesThatCannotShow()) {
        SCOPED_TRACE(place.name);
        // Every 8-bit character at that place, drawn as the display would have drawn it.
        detail::GlyphBatch batch;
        // Turns the cell into pixels as the display does while the view's corner is at the origin.
        // The batch is filled here directly because drawCh() would leave these characters out.
        const sf::Vector2f pixel(display.cellWidth() * place.position.x, display.cellHeight() * place.position.y);
        // All 256 glyphs are laid over one another, so ink from a single one of them would show.
        // The counter is an int because an 8-bit type could never reach 256 and the loop would not
        // end.
        for (int value = 0; value < 256; ++value)
            batch.add(display.getFont(), display.characterSize(), pixel, static_cast<char>(value), sf::Color::White);
        batch.flush(window(), display.getFont());
        const sf::Image frame = test::readBackFrame(window());
        EXPECT_EQ(boundsOfColor(frame, sf::Color::White).count, 0);
        // Empties the window, so that the next read-back shows what the display itself drew at
        // this place.
        display.showFrame();
        // The display itself leaves them out.
        display.drawCh(place.position, '@', Color::White);
        EXPECT_EQ(boundsOfColor(test::readBackFrame(window()), sf::Color::White).count, 0);
        display.showFrame();
    }
    // Within the window, at the edges, the characters are drawn.
    display.drawCh({0.0f, 0.0f}, '@', Color::White);
    display.drawCh({79.0f, 23.0f}, '@', Color::White);
    EXPECT_GT(boundsOfColor(test::readBackFrame(window()), sf::Color::White).count, 0);
}

// ---------------------------------------------------------------------------------------------
// The window's settings, read back from the X server and the window's GL context

::Window nativeHandle(sf::RenderWindow& window)
{
#if SFML_VERSION_MAJOR >= 3
    return window.getNativeHandle();
#else
    return window.getSystemHandle();
#endif
}

TEST_F(DisplayTest, TheMouseCursorIsHiddenOverTheWindow)
{
    ::Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    int eventBase = 0;
    int errorBase = 0;
    // XFixes has to be queried on a connection before its other requests are used there.
    ASSERT_TRUE(XFixesQueryExtension(display, &eventBase, &errorBase));
    const ::Window handle = nativeHandle(window());
    const auto pointerWindow = [display] {
        ::Window root = 0;
        ::Window child = 0;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned int buttons = 0;
        // The child returned is the top-level window under the pointer. It equals the test's
        // window only when no window manager has wrapped that window in a frame of its own.
        XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &buttons);
        return child;
    };
    // Other test programs share the X server and open their windows in the same place: raise
    // this one, put the pointer on it, and take the cursor only while it is still on top.
    int opaquePixels = -1;
    // A value of -1 means that no cursor has been measured yet. The loop ends at the first
    // reliable measurement or after 50 attempts.
    for (int attempt = 0; attempt < 50 && opaquePixels < 0; ++attempt) {
        XRaiseWindow(display, handle);
        // (512, 384) is the middle of the 1024 by 768 window.
        XWarpPointer(display, 0, handle, 0, 0, 0, 0, 512, 384);
        // Waits until the server has handled the raise and the move before asking what lies under
        // the pointer.
        XSync(display, False);
        if (pointerWindow() != handle)
            continue;
        XFixesCursorImage* cursor = XFixesGetCursorImage(display);
        ASSERT_NE(cursor, nullptr);
        // The top byte of each cursor pixel is its alpha. A hidden cursor is an image whose pixels
        // are all fully transparent, so the count must be 0.
        int opaque = 0;
        for (int i = 0; i < cursor->width * cursor->height; ++i)
            opaque += (cursor->pixels[i] & 0xff000000ul) != 0 ? 1 : 0;
        XFree(cursor);
        // Asked again after the cursor was taken: if another window came on top in between, the
        // image may be that window's cursor, so it is dropped and the loop tries again.
        if (pointerWindow() == handle)
            opaquePixels = opaque;
    }
    XCloseDisplay(display);

    // Keeps a failure to measure apart from a cursor that is really visible.
    ASSERT_GE(opaquePixels, 0) << "the pointer never stayed over the window";
    EXPECT_EQ(opaquePixels, 0);
}

// The Motif hints SFML gives a window of its default style: title bar, resizable border, close button.
TEST_F(DisplayTest, TheWindowHasATitleBarAResizableBorderAndACloseButton)
{
    constexpr unsigned long kMotifFunctionsAndDecorations = 0x3;
    // The bits add up to 0x3e here and to 0x7e for the decorations below. Both are compared for
    // equality, so an extra bit fails the test as well as a missing one.
    constexpr unsigned long kResizeMoveMinimizeMaximizeClose = 0x2 | 0x4 | 0x8 | 0x10 | 0x20;
    constexpr unsigned long kBorderResizeTitleMenuMinimizeMaximize = 0x2 | 0x4 | 0x8 | 0x10 | 0x20 | 0x40;

    ::Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const ::Window handle = nativeHandle(window());
    const Atom motifHints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // Offset and length count in 32-bit units, so this asks for the five fields of the hints from
    // their start.
    XGetWindowProperty(display, handle, motifHints, 0, 5, False, AnyPropertyType, &type, &format, &count, &remaining,
                       &data);
    std::vector<unsigned long> hints;
    if (data != nullptr) {
        // Xlib hands out 32-bit property items as an array of long, even where a long has 64 bits.
        // Reading them as 32-bit integers would split each field in two on such a platform.
        const auto* fields = reinterpret_cast<const unsigned long*>(data);
        hints.assign(fields, fields + count);
        XFree(data);
    }
    // Set to zero, so a window without size hints reads as having no minimum or maximum size.
    XSizeHints size{};
    long supplied = 0;
    XGetWMNormalHints(display, handle, &size, &supplied);
    XCloseDisplay(display);

    // If the property is missing the list is empty, and the test stops here before it reads an
    // element.
    ASSERT_EQ(hints.size(), 5u);
    EXPECT_EQ(hints[0], kMotifFunctionsAndDecorations);
    EXPECT_EQ(hints[1], kResizeMoveMinimizeMaximizeClose);
    EXPECT_EQ(hints[2], kBorderResizeTitleMenuMinimizeMaximize);
    // A window that cannot be resized has its minimum and maximum size pinned to its size.
    EXPECT_EQ(size.flags & (PMinSize | PMaxSize), 0);
}

TEST_F(DisplayTest, VerticalSyncIsSwitchedOn)
{
    // The GLX calls below ask for the current display and drawable, which exist only while the
    // window's context is active on this thread.
    ASSERT_TRUE(window().setActive(true));
    ::Display* display = glXGetCurrentDisplay();
    ASSERT_NE(display, nullptr);
    // The list separates names with spaces. The search includes the space after the name, so that
    // a longer name such as GLX_EXT_swap_control_tear is not taken for it.
    const std::string extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    // Mesa's software renderer under Xvfb has no swap control at all: SFML then only warns, and
    // there is nothing to read back.
    if (extensions.find("GLX_EXT_swap_control ") == std::string::npos)
        GTEST_SKIP() << "this GL driver cannot synchronise with the display";
    // Starts at 0, which means no synchronisation, so a query that leaves it alone fails the test.
    // An interval of 1 makes each buffer swap wait for one screen refresh.
    unsigned int interval = 0;
    glXQueryDrawable(display, glXGetCurrentDrawable(), GLX_SWAP_INTERVAL_EXT, &interval);
    EXPECT_EQ(interval, 1u);
}

} // namespace
} // namespace zp
