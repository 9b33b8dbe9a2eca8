/*
 * Tests sprites at three levels: the Sprite as a holder of frames, drawAnimated() as the step that
 * shows a frame and moves the animation on, and Objects that take sprites by label from the
 * ResourceManager. Draws are read back from the fixture's recorder and errors from the log. The
 * animation state is an index and a count kept outside the sprite, so several owners can share one
 * sprite. ObjectSpriteTest has to start the ResourceManager and load its sprite files before an
 * object can use them.
 */
#include "engine/display/Sprite.hpp"

#include "engine/display/Color.hpp"
#include "engine/display/Frame.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "engine/world/Object.hpp"
#include "tests/engine/display/DisplayTestSupport.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zp {
namespace {

using test::DrawnChar;
using test::GridTest;
using test::logLines;

const std::string kOutOfBounds = "zp::Sprite::draw(): Frame index out of bounds";

// A sprite of one-cell frames showing 'A', 'B', 'C', ... so that each draw tells its frame.
Sprite lettered(int frames, int slowdown)
{
    // The capacity equals the number of frames added, so each addFrame() fits. With 0 frames the
    // loop adds nothing and the sprite stays empty.
    Sprite sprite(frames);
    sprite.setWidth(1);
    sprite.setHeight(1);
    sprite.setSlowdown(slowdown);
    // Frame i shows the letter 'A' + i, so index 2 shows 'C'.
    for (int i = 0; i < frames; ++i)
        sprite.addFrame(Frame(1, 1, std::string(1, static_cast<char>('A' + i))));
    return sprite;
}

// The animation state an object keeps for its sprite.
struct Animation {
    int frameIndex = 0;
    int slowdownCount = 0;
};

class SpriteTest : public GridTest {
protected:
    // Draws the sprite `draws` times and returns the frames shown, one letter per draw
    // ('-' for a draw that showed nothing).
    std::string animate(const Sprite& sprite, Animation& animation, int draws)
    {
        std::string shown;
        for (int i = 0; i < draws; ++i) {
            // Clearing before each draw makes the front call belong to this draw and not to an
            // earlier one.
            recorder.clear();
            // The result is 0 even when the frame cannot be shown; the tests below get -1 only for
            // a missing sprite.
            EXPECT_EQ(drawAnimated(&sprite, animation.frameIndex, animation.slowdownCount, {10, 5}), 0);
            shown += recorder.getCalls().empty() ? '-' : recorder.getCalls().front().ch;
        }
        return shown;
    }
};

TEST(Sprite, NewSpriteHasItsCapacityAndNothingElse)
{
    const Sprite sprite(3);
    EXPECT_EQ(sprite.getWidth(), 0);
    EXPECT_EQ(sprite.getHeight(), 0);
    EXPECT_EQ(sprite.getFrameCapacity(), 3);
    EXPECT_EQ(sprite.getFrameCount(), 0);
    EXPECT_EQ(sprite.getColor(), Color::White);
    EXPECT_EQ(sprite.getSlowdown(), 0);
    EXPECT_EQ(sprite.getLabel(), "");
    // Slots within the capacity can be read before they are filled, and give frames without
    // characters.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(sprite.getFrame(i).getCharacters().empty());
}

TEST(Sprite, NegativeCapacityHoldsNoFrames)
{
    // A negative capacity is taken as 0.
    const Sprite sprite(-4);
    EXPECT_EQ(sprite.getFrameCapacity(), 0);
    EXPECT_EQ(sprite.getFrameCount(), 0);
}

TEST_F(SpriteTest, AddFrameCopiesFramesUntilTheArrayIsFull)
{
    Sprite sprite(2);
    {
        // The frame is gone when this block ends, so the characters checked below must come from
        // the sprite's own copy.
        const Frame first(2, 1, "ab");
        EXPECT_EQ(sprite.addFrame(first), 0);
    }
    EXPECT_EQ(sprite.addFrame(Frame(2, 1, "cd")), 0);
    EXPECT_TRUE(logLines().empty());

    EXPECT_EQ(sprite.addFrame(Frame(2, 1, "ef")), -1);

    EXPECT_EQ(logLines(), std::vector<std::string>{"zp::Sprite::addFrame(): Frame array is full"});
    // The refused third frame neither replaces a stored one nor raises the count.
    EXPECT_EQ(sprite.getFrameCount(), 2);
    EXPECT_EQ(sprite.getFrame(0).getCharacters(), "ab");
    EXPECT_EQ(sprite.getFrame(1).getCharacters(), "cd");
    EXPECT_EQ(sprite.getFrame(1).getWidth(), 2);
    EXPECT_EQ(sprite.getFrame(1).getHeight(), 1);
}

TEST_F(SpriteTest, AddFrameToASpriteWithoutCapacityIsRefused)
{
    Sprite sprite(0);
    EXPECT_EQ(sprite.addFrame(Frame(1, 1, "x")), -1);
    EXPECT_EQ(sprite.getFrameCount(), 0);
    EXPECT_EQ(logLines(), std::vector<std::string>{"zp::Sprite::addFrame(): Frame array is full"});
}

TEST_F(SpriteTest, DrawShowsTheChosenFrameInTheSpriteColour)
{
    Sprite sprite(2);
    sprite.setWidth(3);
    sprite.setHeight(1);
    sprite.setColor(Color::Magenta);
    sprite.addFrame(Frame(3, 1, "abc"));
    sprite.addFrame(Frame(3, 1, "xyz"));

    sprite.draw(1, {20, 3});

    const std::vector<DrawnChar> expected = {
        {{19, 3}, 'x', Color::Magenta}, {{20, 3}, 'y', Color::Magenta}, {{21, 3}, 'z', Color::Magenta}};
    EXPECT_EQ(recorder.getCalls(), expected);
}

TEST_F(SpriteTest, DrawOfAnIndexOutsideTheFramesIsLoggedAndDrawsNothing)
{
    const Sprite sprite = lettered(2, 1);
    // With two frames the valid indexes are 0 and 1, so 2 is the first one past the end and -1 the
    // last one before the start.
    for (const int index : {-1, 2, 5})
        sprite.draw(index, {10, 5});

    EXPECT_TRUE(recorder.getCalls().empty());
    EXPECT_EQ(logLines(), (std::vector<std::string>{kOutOfBounds, kOutOfBounds, kOutOfBounds}));
}

// With 3 frames and slowdown 2, seven draws give AABBCC and then wrap round to A. Slowdown 0
// behaves like 1, changing the frame after every draw, and a single frame wraps to itself.
TEST_F(SpriteTest, AnimationShowsEachFrameForSlowdownDraws)
{
    struct Case {
        int frames;
        int slowdown;
        std::string shown;
    };
    const Case cases[] = {
        {3, 2, "AABBCCA"}, {2, 4, "AAAABBBBA"}, {3, 1, "ABCAB"}, {3, 0, "ABCAB"}, {1, 3, "AAAAA"}, {1, 0, "AAA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames, slowdown " + std::to_string(c.slowdown));
        const Sprite sprite = lettered(c.frames, c.slowdown);
        Animation animation;
        EXPECT_EQ(animate(sprite, animation, static_cast<int>(c.shown.size())), c.shown);
    }
    EXPECT_TRUE(logLines().empty());
}

// The state is advanced after the frame is shown. With slowdown 2, the first draw raises the count
// to 1; the second reaches 2, so the count returns to 0 and the index already names the frame for
// the third draw.
TEST_F(SpriteTest, AnimationCountsDrawsOfTheCurrentFrame)
{
    const Sprite sprite = lettered(3, 2);
    Animation animation;

    animate(sprite, animation, 1);
    EXPECT_EQ(animation.frameIndex, 0);
    EXPECT_EQ(animation.slowdownCount, 1);

    animate(sprite, animation, 1);
    EXPECT_EQ(animation.frameIndex, 1);
    EXPECT_EQ(animation.slowdownCount, 0);
}

TEST_F(SpriteTest, SlowdownCountMinusOneFreezesTheAnimation)
{
    const Sprite sprite = lettered(3, 1);
    // The count of -1 is a marker that must survive the draws: if it were counted up, frame 1
    // would give way to the next one despite slowdown 1.
    Animation animation{1, -1};

    EXPECT_EQ(animate(sprite, animation, 5), "BBBBB");

    EXPECT_EQ(animation.frameIndex, 1);
    EXPECT_EQ(animation.slowdownCount, -1);
}

TEST_F(SpriteTest, IndexPastTheLastFrameIsLoggedUntilTheAnimationMovesOn)
{
    struct Case {
        int slowdown;
        std::string shown;
        std::size_t loggedDraws;
    };
    // Left over from a sprite with more frames: nothing shows until the next change, then frame 0.
    const Case cases[] = {{1, "-AB", 1}, {3, "---AAAB", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("slowdown " + std::to_string(c.slowdown));
        // The log grows over the whole test, so each case looks only at the lines added after this
        // point.
        const std::size_t before = logLines().size();
        const Sprite sprite = lettered(2, c.slowdown);
        Animation animation{5, 0};

        EXPECT_EQ(animate(sprite, animation, static_cast<int>(c.shown.size())), c.shown);

        const std::vector<std::string> lines = logLines();
        ASSERT_EQ(lines.size() - before, c.loggedDraws);
        for (std::size_t i = before; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], kOutOfBounds);
    }
}

TEST_F(SpriteTest, SpriteWithoutFramesLogsEveryDrawAndStaysAtFrameZero)
{
    // Two slowdowns with four draws each make the eight log lines expected at the end.
    for (const int slowdown : {0, 2}) {
        const Sprite sprite = lettered(0, slowdown);
        Animation animation;
        EXPECT_EQ(animate(sprite, animation, 4), "----");
        EXPECT_EQ(animation.frameIndex, 0);
    }
    EXPECT_EQ(logLines(), std::vector<std::string>(8, kOutOfBounds));
}

// An empty frame takes its turn like any other. Draws 1 and 3 land on it, which gives the two log
// lines, and draw 2 shows B in between.
TEST_F(SpriteTest, EmptyFrameIsLoggedAndTheAnimationStillMoves)
{
    Sprite sprite(2);
    sprite.setSlowdown(1);
    sprite.addFrame(Frame());
    sprite.addFrame(Frame(1, 1, "B"));
    Animation animation;

    EXPECT_EQ(animate(sprite, animation, 3), "-B-");

    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"zp::Frame::draw(): Frame was empty", "zp::Frame::draw(): Frame was empty"}));
}

TEST_F(SpriteTest, NoSpriteDrawsNothingAndKeepsTheAnimation)
{
    // Values other than the defaults, so that a reset to 0 would be noticed.
    Animation animation{2, 1};

    EXPECT_EQ(drawAnimated(nullptr, animation.frameIndex, animation.slowdownCount, {10, 5}), -1);

    EXPECT_EQ(animation.frameIndex, 2);
    EXPECT_EQ(animation.slowdownCount, 1);
    EXPECT_TRUE(recorder.getCalls().empty());
    EXPECT_TRUE(logLines().empty());
}

// ---------------------------------------------------------------------------------------------
// Objects showing sprites registered with the ResourceManager

class ObjectSpriteTest : public GridTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the ResourceManager, then the files, which must be
        // written before loadSprite() reads them. The header lines are frame count, width, height,
        // slowdown and colour, followed by the rows of each frame.
        GridTest::SetUp();
        ASSERT_EQ(ResourceManager::instance().startUp(), 0);
        // Two green frames, 5 wide and 3 high, each shown for two draws.
        scratch.writeFile("box.txt", "2\n5\n3\n2\ngreen\n"
                                     "+---+\n|   |\n+---+\n"
                                     "#####\n#   #\n#####\n");
        scratch.writeFile("bar.txt", "1\n4\n2\n1\nred\n"
                                     "abcd\nefgh\n");
        ASSERT_EQ(ResourceManager::instance().loadSprite("box.txt", "box"), 0);
        ASSERT_EQ(ResourceManager::instance().loadSprite("bar.txt", "bar"), 0);
        // Taken last, so that lines logged during the set-up are left out of newLogLines().
        logLinesBefore = logLines().size();
    }

    // What the test itself made the engine log.
    std::vector<std::string> newLogLines() const
    {
        const std::vector<std::string> lines = logLines();
        return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(logLinesBefore), lines.end());
    }

    std::size_t logLinesBefore = 0;
};

// The box corner is relative to the object, at minus half the size: 5 x 3 gives (-2.5, -1.5),
// without the rounding used when drawing. The position (30, 10) does not enter into it. Frame
// index and slowdown count are set to 1 beforehand to show that setSprite() leaves them alone.
TEST_F(ObjectSpriteTest, SetSpriteSizesTheBoxAroundThePosition)
{
    struct Case {
        const char* label;
        Box box;
    };
    const Case cases[] = {{"box", {{-2.5f, -1.5f}, 5, 3}}, {"bar", {{-2, -1}, 4, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Object* object = new Object();
        object->setPosition({30, 10});
        object->setFrameIndex(1);
        object->setSlowdownCount(1);

        EXPECT_EQ(object->setSprite(c.label), 0);

        EXPECT_EQ(object->getSprite(), ResourceManager::instance().findSprite(c.label));
        EXPECT_EQ(object->getBox().corner, c.box.corner);
        EXPECT_EQ(object->getBox().width, c.box.width);
        EXPECT_EQ(object->getBox().height, c.box.height);
        EXPECT_EQ(object->getFrameIndex(), 1);
        EXPECT_EQ(object->getSlowdownCount(), 1);
    }
    EXPECT_TRUE(newLogLines().empty());
}

TEST_F(ObjectSpriteTest, SetSpriteWithAnUnknownLabelIsLoggedAndChangesNothing)
{
    Object* object = new Object();
    ASSERT_EQ(object->setSprite("bar"), 0);
    const Sprite* before = object->getSprite();

    // Labels are case-sensitive, so "Bar" does not find "bar".
    EXPECT_EQ(object->setSprite("Bar"), -1);
    EXPECT_EQ(object->setSprite("missing"), -1);

    EXPECT_EQ(newLogLines(),
              (std::vector<std::string>{"zp::Object::setSprite(): Could not find sprite with label 'Bar'",
                                        "zp::Object::setSprite(): Could not find sprite with label 'missing'"}));
    EXPECT_EQ(object->getSprite(), before);
    EXPECT_EQ(object->getBox().corner, (Vector{-2, -1}));
    EXPECT_EQ(object->getBox().width, 4.0f);
}

// A failed setSprite() leaves the box as the constructor made it, 0.9 by 0.9 with its corner at
// (0, 0).
TEST_F(ObjectSpriteTest, SetSpriteOnAnObjectWithoutOneKeepsTheDefaultBox)
{
    Object* object = new Object();
    EXPECT_EQ(object->setSprite("missing"), -1);
    EXPECT_EQ(object->getSprite(), nullptr);
    EXPECT_EQ(object->getBox().corner, (Vector{0, 0}));
    EXPECT_FLOAT_EQ(object->getBox().width, 0.9f);
    EXPECT_FLOAT_EQ(object->getBox().height, 0.9f);
}

TEST_F(ObjectSpriteTest, ObjectDrawShowsItsFrameAtItsPositionAndAnimates)
{
    Object* object = new Object();
    object->setPosition({10, 5});
    ASSERT_EQ(object->setSprite("box"), 0);

    EXPECT_EQ(object->draw(), 0);

    std::vector<DrawnChar> expected;
    // The three rows of the first frame joined together, so a cell is found at row * 5 + column.
    // The frame starts at (10 - 2, 5 - 1) = (8, 4).
    const std::string rows = "+---+|   |+---+";
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column)
            expected.push_back({{8.0f + static_cast<float>(column), 4.0f + static_cast<float>(row)},
                                rows[static_cast<std::size_t>(row * 5 + column)],
                                Color::Green});
    EXPECT_EQ(recorder.getCalls(), expected);
    EXPECT_EQ(object->getFrameIndex(), 0);
    EXPECT_EQ(object->getSlowdownCount(), 1);

    // Uses up the second draw of the first frame. The recorder is then cleared so that the 15
    // calls, 5 x 3, come from the third draw alone.
    object->draw();
    recorder.clear();
    object->draw(); // slowdown 2: the third draw shows the second frame
    ASSERT_EQ(recorder.getCalls().size(), 15u);
    EXPECT_EQ(recorder.getCalls().front().ch, '#');
}

TEST_F(ObjectSpriteTest, ObjectWithoutSpriteDrawsNothing)
{
    Object* object = new Object();
    // A missing sprite is reported by the result only, not in the log.
    EXPECT_EQ(object->draw(), -1);
    EXPECT_TRUE(recorder.getCalls().empty());
    EXPECT_TRUE(newLogLines().empty());
}

TEST_F(ObjectSpriteTest, ColourOfASharedSpriteChangesEveryObjectShowingIt)
{
    Object* first = new Object();
    Object* second = new Object();
    first->setPosition({10, 5});
    second->setPosition({30, 5});
    ASSERT_EQ(first->setSprite("bar"), 0);
    ASSERT_EQ(second->setSprite("bar"), 0);

    // The colour is set after both objects have taken the sprite, so the test passes only if they
    // refer to the registered sprite and read its colour when drawing. Two objects with 4 x 2
    // characters give the 16 calls.
    ResourceManager::instance().findSprite("bar")->setColor(Color::Cyan);
    first->draw();
    second->draw();

    ASSERT_EQ(recorder.getCalls().size(), 16u);
    for (const DrawnChar& call : recorder.getCalls())
        EXPECT_EQ(call.color, Color::Cyan) << call;
}

} // namespace
} // namespace zp
