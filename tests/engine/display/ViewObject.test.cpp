/*
 * Checks how a ViewObject turns its label, value, border flag and anchor into text, a position and
 * an ordered list of character draws, and how view events change its value. The drawing tests set
 * up a view, call draw() and compare the calls kept by the fixture's recorder with a list built by
 * row() and operator+. The last test draws into a real window and compares pixels instead. A view
 * joins the world as it is constructed, so no test deletes one itself; the loops that need a fresh
 * view per case hand the old one to scheduleDeletion.
 */
#include "engine/display/ViewObject.hpp"

#include "engine/display/Color.hpp"
#include "engine/display/ViewLocation.hpp"
#include "engine/events/EventStep.hpp"
#include "engine/events/EventView.hpp"
#include "engine/world/WorldManager.hpp"
#include "tests/engine/display/DisplayTestSupport.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace zp {
namespace {

using test::boundsOfColor;
using test::DisplayTest;
using test::DrawnChar;
using test::DrawRecorder;
using test::GridTest;
using test::PixelBounds;
using test::readBackFrame;

using ViewObjectTest = GridTest;

// The left and right anchors lie at one sixth and five sixths of the 80 columns, not at the edges.
constexpr float kLeftX = 40.0f / 3.0f;   // 80 / 6
constexpr float kRightX = 200.0f / 3.0f; // 80 * 5 / 6

// The calls that draw text character by character from firstColumn along row y.
std::vector<DrawnChar> row(const std::string& text, float firstColumn, float y, Color color)
{
    std::vector<DrawnChar> calls;
    for (std::size_t i = 0; i < text.size(); ++i)
        calls.push_back({{firstColumn + static_cast<float>(i), y}, text[i], color});
    return calls;
}

// Joins expected calls in drawing order. The vectors are compared element by element, so the same
// characters drawn in another order fail the test.
std::vector<DrawnChar> operator+(std::vector<DrawnChar> a, const std::vector<DrawnChar>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Compares with float tolerance because anchors such as 80 / 6 have no exact float value.
void expectPosition(const ViewObject& view, float x, float y)
{
    EXPECT_FLOAT_EQ(view.getPosition().x, x);
    EXPECT_FLOAT_EQ(view.getPosition().y, y);
}

// The view starts at row 1 instead of 0 because its border is on and the upper dashes need row 0.
// The count of 1 shows that construction alone registers the view with the world.
TEST_F(ViewObjectTest, NewViewIsAWhiteBorderedTextViewAtTheTopCentre)
{
    const ViewObject* view = new ViewObject();

    EXPECT_EQ(view->getType(), "ViewObject");
    EXPECT_EQ(view->getAltitude(), 4);
    EXPECT_EQ(view->getSolidity(), Solidity::Intangible);
    EXPECT_EQ(view->getLabel(), "");
    EXPECT_EQ(view->getValue(), 0);
    EXPECT_TRUE(view->getShowValue());
    EXPECT_TRUE(view->getBorder());
    EXPECT_EQ(view->getColor(), Color::White);
    EXPECT_EQ(view->getLocation(), ViewLocation::TopCenter);
    EXPECT_EQ(view->getPosition(), (Vector{40, 1}));
    EXPECT_EQ(WorldManager::instance().objectsWithType("ViewObject").getCount(), 1);
}

// Bordered text is a space, the label, a space, the value and a space, so an empty label with
// value 0 gives "  0 ". Its 4 characters are centred on column 40: the text starts at 40 - 2 = 38
// and the bars stand at 40 - 2 and 40 + 2. The expected order is text, upper dashes, left bar,
// right bar, lower dashes.
TEST_F(ViewObjectTest, NewViewDrawsItsValueInAClosedBox)
{
    ViewObject* view = new ViewObject();

    EXPECT_EQ(view->draw(), 0);

    const Color w = Color::White;
    // "  0 " from column 38, three dashes above and below, bars in columns 38 and 42.
    const std::vector<DrawnChar> expected = row("  0 ", 38, 1, w) + row("---", 39, 0, w) +
                                            std::vector<DrawnChar>{{{38, 1}, '|', w}, {{42, 1}, '|', w}} +
                                            row("---", 39, 2, w);
    EXPECT_EQ(recorder.getCalls(), expected);
}

// Hiding the value removes only its digits. The space after the label and the closing pad both
// stay, which is why two spaces follow "Start" and the length is 8, not 7.
TEST_F(ViewObjectTest, BorderedLabelWithoutValueAtTheCentre)
{
    ViewObject* view = new ViewObject();
    view->setLabel("Start");
    view->setShowValue(false);
    view->setLocation(ViewLocation::Center);
    view->setColor(Color::Green);

    view->draw();

    const Color g = Color::Green;
    // " Start  " (8 characters) from column 36; seven dashes over columns 37 to 43; bars at 36 and 44.
    const std::vector<DrawnChar> expected = row(" Start  ", 36, 12, g) + row("-------", 37, 11, g) +
                                            std::vector<DrawnChar>{{{36, 12}, '|', g}, {{44, 12}, '|', g}} +
                                            row("-------", 37, 13, g);
    EXPECT_EQ(recorder.getCalls(), expected);
}

// The text start halves the length as a whole number, 40 - 5 / 2 = 38, while the bars use the
// exact half, 40 - 2.5 and 40 + 2.5. With an even length the two agree.
TEST_F(ViewObjectTest, OddLengthPutsTheBarsOnHalfColumns)
{
    ViewObject* view = new ViewObject();
    view->setLabel("Go");
    view->setShowValue(false);
    view->setLocation(ViewLocation::Center);

    view->draw();

    const Color w = Color::White;
    // " Go  " (5 characters) from column 38; bars half a cell outside it, at 37.5 and 42.5.
    const std::vector<DrawnChar> expected = row(" Go  ", 38, 12, w) + row("----", 38, 11, w) +
                                            std::vector<DrawnChar>{{{37.5f, 12}, '|', w}, {{42.5f, 12}, '|', w}} +
                                            row("----", 38, 13, w);
    EXPECT_EQ(recorder.getCalls(), expected);
}

// Without a border the outer pads go, but the space between label and value stays even if one of
// them is empty or hidden: "Quit " and " 0".
TEST_F(ViewObjectTest, TextWithoutBorderIsLabelSpaceValue)
{
    struct Case {
        std::string label;
        int value;
        bool showValue;
        std::string text;
        float firstColumn;
    };
    // The first column is 40 minus half the length, rounded down: "Score: 12" has 9 characters and
    // starts at 40 - 4 = 36, "Total 1000" has 10 and starts at 35.
    const Case cases[] = {
        {"Quit", 0, false, "Quit ", 38}, {"Score:", 12, true, "Score: 12", 36},   {"Miss", -3, true, "Miss -3", 37},
        {"", 0, true, " 0", 39},         {"Total", 1000, true, "Total 1000", 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        // The recorder keeps adding calls, so without this the second case would also see the
        // draws of the first.
        recorder.clear();
        ViewObject* view = new ViewObject();
        view->setBorder(false);
        view->setLocation(ViewLocation::Center);
        view->setLabel(c.label);
        view->setValue(c.value);
        view->setShowValue(c.showValue);

        EXPECT_EQ(view->text(), c.text);
        view->draw();

        EXPECT_EQ(recorder.getCalls(), row(c.text, c.firstColumn, 12, Color::White));
        WorldManager::instance().scheduleDeletion(view);
    }
}

TEST_F(ViewObjectTest, BorderedTextPadsLabelAndValue)
{
    ViewObject* view = new ViewObject();
    view->setLabel("Score:");
    view->setValue(-3);
    EXPECT_EQ(view->text(), " Score: -3 ");
    view->setShowValue(false);
    EXPECT_EQ(view->text(), " Score:  ");
}

// A border moves the top anchors down from row 0 to 1 and the bottom anchors up from row 23 to 22,
// so that the dashes stay inside the view. The centre row and every x are the same with and
// without it.
TEST_F(ViewObjectTest, NineAnchorsWithAndWithoutBorder)
{
    struct Case {
        ViewLocation location;
        float x;
        float yBorder;
        float yPlain;
    };
    const Case cases[] = {
        {ViewLocation::TopLeft, kLeftX, 1, 0},        {ViewLocation::TopCenter, 40, 1, 0},
        {ViewLocation::TopRight, kRightX, 1, 0},      {ViewLocation::CenterLeft, kLeftX, 12, 12},
        {ViewLocation::Center, 40, 12, 12},           {ViewLocation::CenterRight, kRightX, 12, 12},
        {ViewLocation::BottomLeft, kLeftX, 22, 23},   {ViewLocation::BottomCenter, 40, 22, 23},
        {ViewLocation::BottomRight, kRightX, 22, 23},
    };
    ViewObject* bordered = new ViewObject();
    ViewObject* plain = new ViewObject();
    // Turned off before the loop, so the plain column shows that setLocation itself takes the
    // border into account.
    plain->setBorder(false);
    for (const Case& c : cases) {
        SCOPED_TRACE("anchor " + std::to_string(static_cast<int>(c.location)));
        bordered->setLocation(c.location);
        plain->setLocation(c.location);
        EXPECT_EQ(bordered->getLocation(), c.location);
        expectPosition(*bordered, c.x, c.yBorder);
        expectPosition(*plain, c.x, c.yPlain);
    }
}

TEST_F(ViewObjectTest, AnchorsFollowTheViewSizeWhenSet)
{
    WorldManager& world = WorldManager::instance();
    // Set before the view is created, because the constructor already places the view by the
    // current size.
    world.setView(Box{{100, 50}, 40, 12});
    ViewObject* view = new ViewObject();
    expectPosition(*view, 20, 1);

    view->setLocation(ViewLocation::BottomRight);
    expectPosition(*view, 100.0f / 3.0f, 10);
    view->setLocation(ViewLocation::Center);
    expectPosition(*view, 20, 6);
}

TEST_F(ViewObjectTest, SetBorderMovesTheViewToKeepRoomForTheDashes)
{
    struct Case {
        ViewLocation location;
        float withBorder;
        float withoutBorder;
    };
    const Case cases[] = {
        {ViewLocation::TopCenter, 1, 0}, {ViewLocation::BottomCenter, 22, 23}, {ViewLocation::Center, 12, 12},
        {ViewLocation::TopRight, 1, 0},  {ViewLocation::BottomLeft, 22, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("anchor " + std::to_string(static_cast<int>(c.location)));
        ViewObject* view = new ViewObject();
        view->setLocation(c.location);
        // Kept from before the border changes, to show that switching it off and on moves the view
        // only vertically.
        const float x = view->getPosition().x;
        EXPECT_FLOAT_EQ(view->getPosition().y, c.withBorder);

        view->setBorder(false);
        EXPECT_FALSE(view->getBorder());
        expectPosition(*view, x, c.withoutBorder);

        view->setBorder(true);
        EXPECT_TRUE(view->getBorder());
        expectPosition(*view, x, c.withBorder);
    }
}

// Only a real change of the border puts the view back on its anchor. Setting the value it already
// has must leave a position chosen with setPosition alone, both with the border on and with it
// off.
TEST_F(ViewObjectTest, SetBorderToItsCurrentValueKeepsAPositionSetByHand)
{
    ViewObject* view = new ViewObject();
    view->setPosition({5, 7});
    view->setBorder(true);
    EXPECT_EQ(view->getPosition(), (Vector{5, 7}));

    view->setBorder(false); // a change: back to the anchor
    expectPosition(*view, 40, 0);
    view->setPosition({6, 8});
    view->setBorder(false);
    EXPECT_EQ(view->getPosition(), (Vector{6, 8}));
}

// An unknown location is remembered but has no anchor, so the last position stays. The same holds
// for a later border change, which would otherwise place the view again.
TEST_F(ViewObjectTest, LocationOutsideTheNineIsStoredWithoutMovingTheView)
{
    ViewObject* view = new ViewObject();
    view->setLocation(ViewLocation::Center);
    const ViewLocation invalid = static_cast<ViewLocation>(9);

    view->setLocation(invalid);
    EXPECT_EQ(view->getLocation(), invalid);
    EXPECT_EQ(view->getPosition(), (Vector{40, 12}));

    view->setLocation(static_cast<ViewLocation>(-1));
    EXPECT_EQ(view->getPosition(), (Vector{40, 12}));

    view->setBorder(false);
    EXPECT_EQ(view->getPosition(), (Vector{40, 12}));
}

// With delta true the value is added to the view's own; with delta false it replaces it.
EventView viewEvent(const std::string& tag, int value, bool delta)
{
    EventView event;
    event.tag = tag;
    event.value = value;
    event.delta = delta;
    return event;
}

// The tag must equal the label to the letter, including the trailing space and the case.
// handleEvent returns 0 whether or not the tag matches, so only the value tells the cases apart.
// Each case starts from a fresh view at 10, for example 10 - 12 = -2.
TEST_F(ViewObjectTest, ViewEventsChangeOnlyTheViewWithThatExactLabel)
{
    struct Case {
        const char* name;
        std::string tag;
        int value;
        bool delta;
        int expected;
    };
    const Case cases[] = {
        {"delta adds", "Score: ", 5, true, 15},
        {"no delta replaces", "Score: ", 5, false, 5},
        {"negative delta", "Score: ", -12, true, -2},
        {"replaced by zero", "Score: ", 0, false, 0},
        {"no trailing space", "Score:", 5, true, 10},
        {"other case", "score: ", 5, false, 10},
        {"empty tag", "", 5, false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewObject* view = new ViewObject();
        view->setLabel("Score: ");
        view->setValue(10);

        EXPECT_EQ(view->handleEvent(viewEvent(c.tag, c.value, c.delta)), 0);

        EXPECT_EQ(view->getValue(), c.expected);
        WorldManager::instance().scheduleDeletion(view);
    }
}

// A sum outside the int range stops at the nearer end, as plain int addition would overflow, which
// is undefined in C++. Sums that fit are exact: kMax + kMin is -1, and kMax - 5 + 5 reaches kMax
// without being cut.
TEST_F(ViewObjectTest, DeltasPastTheIntRangeStopAtItsEnds)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int start;
        int delta;
        int expected;
    };
    const Case cases[] = {
        {kMax - 5, 10, kMax}, {kMax, 1, kMax},  {kMax, kMax, kMax},  {kMin + 5, -10, kMin}, {kMin, -1, kMin},
        {kMin, kMin, kMin},   {kMax, kMin, -1}, {kMax - 5, 5, kMax}, {kMin, kMax, -1},      {kMax, -1, kMax - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.delta));
        ViewObject* view = new ViewObject();
        view->setLabel("Score: ");
        view->setValue(c.start);

        view->handleEvent(viewEvent("Score: ", c.delta, true));

        EXPECT_EQ(view->getValue(), c.expected);
        WorldManager::instance().scheduleDeletion(view);
    }
}

// Both views are in the world when the event is broadcast; the label decides which of them
// changes, so 10 + 5 = 15 appears in one and the other keeps 10.
TEST_F(ViewObjectTest, ABroadcastViewEventReachesOnlyTheLabelledViews)
{
    ViewObject* score = new ViewObject();
    score->setLabel("Score: ");
    score->setValue(10);
    ViewObject* notes = new ViewObject();
    notes->setLabel("Notes: ");
    notes->setValue(10);

    WorldManager::instance().broadcast(viewEvent("Score: ", 5, true));

    EXPECT_EQ(score->getValue(), 15);
    EXPECT_EQ(notes->getValue(), 10);
}

// The label is deliberately the step event's type name: a view that compared its label with the
// type of an event, instead of the tag of a view event, would show up here.
TEST_F(ViewObjectTest, OtherEventsAreIgnored)
{
    ViewObject* view = new ViewObject();
    view->setLabel("zp::step");
    view->setValue(10);
    EventStep step;
    step.stepCount = 3;

    EXPECT_EQ(view->handleEvent(step), 0);

    EXPECT_EQ(view->getValue(), 10);
}

// The position is in screen cells and draw() adds the view's corner to reach world coordinates.
// The 3 characters of "Hi " then start at 45 - 3 / 2 = 44, again rounded down.
TEST_F(ViewObjectTest, DrawingAddsTheViewCorner)
{
    WorldManager::instance().setView(Box{{5, 3}, 80, 24});
    ViewObject* view = new ViewObject();
    view->setBorder(false);
    view->setLabel("Hi");
    view->setShowValue(false);

    view->draw();

    // "Hi " at (40, 0) on the screen is (45, 3) in the world.
    EXPECT_EQ(recorder.getCalls(), row("Hi ", 44, 3, Color::White));
}

// Draws the same view before and after the world's view moves and compares where the red pixels
// land. The corner added by draw() has to cancel the shift of the view exactly, also for a
// fractional corner such as 7.5.
TEST_F(DisplayTest, ViewStaysPutOnScreenWhenTheViewMoves)
{
    ViewObject* view = new ViewObject();
    view->setLabel("#");
    view->setShowValue(false);
    view->setBorder(false);
    view->setColor(Color::Red);
    view->setLocation(ViewLocation::Center);
    DisplayManager& display = DisplayManager::instance();

    view->draw();
    const PixelBounds before = boundsOfColor(readBackFrame(window()), sf::Color::Red);
    display.showFrame();
    WorldManager::instance().setView(Box{{7.5f, 2}, 80, 24});
    view->draw();
    const PixelBounds after = boundsOfColor(readBackFrame(window()), sf::Color::Red);

    // "# " from column 39 of row 12.
    ASSERT_GT(before.count, 0);
    // A cell is 12.8 by 32 pixels here, so column 39 begins at 499.2 and row 12 at 384. The lower
    // bound leaves one pixel of slack.
    EXPECT_GE(before.left, static_cast<int>(39 * 12.8f) - 1);
    EXPECT_LT(before.left, static_cast<int>(40 * 12.8f));
    EXPECT_GE(before.top, 12 * 32);
    EXPECT_LT(before.bottom, 13 * 32);
    // Without the correction the second drawing would be off by 7.5 * 12.8 = 96 pixels across and
    // 2 * 32 = 64 pixels down.
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.bottom, before.bottom);
}

} // namespace
} // namespace zp
