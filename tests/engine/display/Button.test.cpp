/*
 * Checks a button's starting state, its choice between a normal and a selected colour, and where
 * its text and border land. Two small subclasses stand for the two ways to draw: one goes through
 * drawInSelectionColor(), the other keeps the inherited draw(). The ButtonTest cases open no
 * window and compare the drawCh calls held by the fixture's recorder. The last case uses the real
 * window and looks for the colours in pixels read back from it.
 */
#include "engine/display/Button.hpp"

#include "engine/display/Color.hpp"
#include "engine/world/WorldManager.hpp"
#include "tests/engine/display/DisplayTestSupport.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zp {
namespace {

using test::boundsOfColor;
using test::DisplayTest;
using test::DrawnChar;
using test::GridTest;
using test::readBackFrame;

using ButtonTest = GridTest;

// A menu button as the game writes them: coloured by its selection.
class CountingButton : public Button {
public:
    explicit CountingButton(const std::string& text)
    {
        setLabel(text);
        setShowValue(false);
        setNormalColor(Color::White);
        setSelectedColor(Color::Green);
    }
    // The choice is made inside the draw call, so setSelected() needs no redraw or colour update
    // of its own. The chosen colour also stays behind as the view's colour, which getColor() then
    // returns.
    int draw() override { return drawInSelectionColor(); }
    void activate() override {}
};

// A button that keeps the drawing it inherits.
class PlainButton : public Button {
public:
    void activate() override {}
};

TEST_F(ButtonTest, NewButtonIsATextViewOfTypeButtonWithNothingChosen)
{
    const PlainButton* button = new PlainButton();

    EXPECT_EQ(button->getType(), "Button");
    EXPECT_EQ(button->getNormalColor(), Color::Black);
    EXPECT_EQ(button->getSelectedColor(), Color::Black);
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(button->getAltitude(), 4);
    EXPECT_EQ(button->getSolidity(), Solidity::Intangible);
    EXPECT_TRUE(button->getBorder());
    EXPECT_EQ(button->getPosition(), (Vector{40, 1}));
    // Creating the button is enough for the world to find it. It is listed under its own type and
    // no longer under that of the view it derives from.
    EXPECT_EQ(WorldManager::instance().objectsWithType("Button").getCount(), 1);
    EXPECT_EQ(WorldManager::instance().objectsWithType("ViewObject").getCount(), 0);
}

TEST_F(ButtonTest, ColourIsRefreshedFromTheSelectionAtEveryDraw)
{
    CountingButton* button = new CountingButton("Start");
    struct Step {
        bool selected;
        Color drawn;
    };
    // Selecting twice in a row must keep green, and the last step must bring white back, so a
    // colour left over from an earlier draw would be caught.
    const Step steps[] = {{false, Color::White}, {true, Color::Green}, {true, Color::Green}, {false, Color::White}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.selected ? "selected" : "not selected");
        button->setSelected(step.selected);
        EXPECT_EQ(button->isSelected(), step.selected);
        // Without this the calls of earlier steps would add up and the count of 24 would hold for
        // the first step alone.
        recorder.clear();

        EXPECT_EQ(button->draw(), 0);

        EXPECT_EQ(button->getColor(), step.drawn);
        // " Start  " with its border: 8 + 7 + 2 + 7 characters, every one in the selection's colour.
        ASSERT_EQ(recorder.getCalls().size(), 24u);
        for (const DrawnChar& call : recorder.getCalls())
            EXPECT_EQ(call.color, step.drawn) << call;
    }
}

TEST_F(ButtonTest, DrawsLikeATextView)
{
    CountingButton* button = new CountingButton("Quit");
    button->setLocation(ViewLocation::Center);

    button->draw();

    // " Quit  " (7 characters) from column 37, bars on the half columns 36.5 and 43.5.
    const std::vector<DrawnChar>& calls = recorder.getCalls();
    // The order is text, top edge, two bars, bottom edge. The text takes indices 0 to 6 and the
    // top edge 7 to 12, so the bars are 13 and 14. Index 0 is the leading space at column 37,
    // which puts 'Q' at 38.
    ASSERT_EQ(calls.size(), 7u + 6u + 2u + 6u);
    EXPECT_EQ(calls[1], (DrawnChar{{38, 12}, 'Q', Color::White}));
    EXPECT_EQ(calls[13], (DrawnChar{{36.5f, 12}, '|', Color::White}));
    EXPECT_EQ(calls[14], (DrawnChar{{43.5f, 12}, '|', Color::White}));
}

TEST_F(ButtonTest, ButtonWithoutItsOwnDrawKeepsTheViewColour)
{
    PlainButton* button = new PlainButton();
    button->setSelectedColor(Color::Green);
    button->setSelected(true);
    // Selected with green set, yet yellow must win: the inherited draw() looks at the view's
    // colour and not at the selection.
    button->setColor(Color::Yellow);

    button->draw();

    ASSERT_FALSE(recorder.getCalls().empty());
    for (const DrawnChar& call : recorder.getCalls())
        EXPECT_EQ(call.color, Color::Yellow) << call;
    EXPECT_EQ(button->getColor(), Color::Yellow);
}

TEST_F(DisplayTest, SelectedButtonReachesTheScreenInItsSelectedColour)
{
    CountingButton* button = new CountingButton("Start");
    button->setLocation(ViewLocation::Center);
    DisplayManager& display = DisplayManager::instance();

    button->setSelected(true);
    button->draw();
    const sf::Image selected = readBackFrame(window());
    // Clears the window, so the second image holds the unselected button alone and can be searched
    // for leftover green.
    display.showFrame();
    button->setSelected(false);
    button->draw();
    const sf::Image unselected = readBackFrame(window());

    // The box spans columns 36 to 44 of rows 11 to 13.
    const auto expectBox = [](const test::PixelBounds& box) {
        ASSERT_GT(box.count, 0);
        EXPECT_GE(box.left, static_cast<int>(36 * 12.8f) - 1);
        EXPECT_LT(box.right, static_cast<int>(46 * 12.8f));
        EXPECT_GE(box.top, 11 * 32);
        EXPECT_LT(box.bottom, 14 * 32);
    };
    expectBox(boundsOfColor(selected, sf::Color::Green));
    EXPECT_EQ(boundsOfColor(selected, sf::Color::White).count, 0);
    expectBox(boundsOfColor(unselected, sf::Color::White));
    EXPECT_EQ(boundsOfColor(unselected, sf::Color::Green).count, 0);
}

} // namespace
} // namespace zp
