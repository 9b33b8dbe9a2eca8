/*
 * Checks how the hand of a note zone passes between hiding below the view, striking on the zone
 * and retracting downwards. The tests reach the hand through its zone and drive it from outside,
 * with key events and whole frames, then read its state, position, speed and frame count. A press
 * acts at once, before any frame runs, while the count and the retraction advance with
 * runFrames(). Sprites must be loaded before the zone is made, because the hand already has its
 * sprite and hidden position when the zone's constructor returns.
 */
#include "GameTestWorld.hpp"

#include "game/Hand.hpp"
#include "game/NoteZone.hpp"

#include <vector>

using namespace ttj;

namespace {

constexpr zp::Vector kZoneCentre{13.3333f, 15.0f};

class HandTest : public gametest::GameTestWorld {
protected:
    NoteZone& makeZone(int zoneNumber = 1)
    {
        auto* zone = new NoteZone(zoneNumber, kZoneCentre);
        zone->setKey(zp::Key::E);
        return *zone;
    }

    static zp::Vector strikePosition(int height)
    {
        // Integer division drops the half row of an odd height: for height 5, 5 / 2 - 1 is 1, so
        // the hand strikes at y = 16, one row below the zone's centre.
        return {kZoneCentre.x, kZoneCentre.y + static_cast<float>(height / 2 - 1)};
    }
    static zp::Vector hiddenPosition(int height) { return {kZoneCentre.x, static_cast<float>(height) + 24.0f}; }
};

TEST_F(HandTest, WaitsBelowTheViewWithTheSpriteOfItsSide)
{
    loadGameSprites();
    struct Case {
        int zone;
        const char* sprite;
    };
    // Zone 9 shows that a number past the fourth zone gets the right hand too.
    for (const Case& c : std::vector<Case>{
             {1, "hand_left"}, {2, "hand_left"}, {3, "hand_right"}, {4, "hand_right"}, {9, "hand_right"}}) {
        const Hand& hand = *makeZone(c.zone).getHand();
        ASSERT_NE(hand.getSprite(), nullptr) << c.zone;
        EXPECT_EQ(hand.getSprite()->getLabel(), c.sprite) << c.zone;
        EXPECT_EQ(hand.getType(), "Hand");
        EXPECT_EQ(hand.getAltitude(), 3);
        EXPECT_EQ(hand.getSolidity(), zp::Solidity::Solid);
        EXPECT_EQ(hand.getState(), HandState::Hidden);
        EXPECT_EQ(hand.getHome(), kZoneCentre);
        // Hidden before its home was known: x is still 0.
        EXPECT_EQ(hand.getPosition(), (zp::Vector{0.0f, gametest::kHandSpriteHeight + 24.0f}));
    }
}

TEST_F(HandTest, StrikesForFourFramesThenRetractsOneCellPerFrameAndHidesWhenOut)
{
    loadGameSprites();
    const Hand& hand = *makeZone().getHand();
    const int height = gametest::kHandSpriteHeight;
    press(zp::Key::E);
    release(zp::Key::E);
    EXPECT_EQ(hand.getState(), HandState::Striking);
    EXPECT_EQ(hand.getPosition(), strikePosition(height));
    // Frames t to t+3: counted, still on the zone.
    for (int frame = 1; frame <= 4; ++frame) {
        runFrames(1);
        EXPECT_EQ(hand.getState(), HandState::Striking) << frame;
        EXPECT_EQ(hand.getStateFrames(), frame);
        EXPECT_EQ(hand.getPosition(), strikePosition(height)) << frame;
    }
    // Frame t+4: the fifth step starts the retraction and that frame's update moves it.
    runFrames(1);
    EXPECT_EQ(hand.getState(), HandState::Retracting);
    EXPECT_EQ(hand.getPosition(), (strikePosition(height) + zp::Vector{0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(hand.getSpeed(), 1.0f);
    // Its box (rows y - 2 to y + 2) leaves the 24-row world once y passes 26.
    const float lastInside = 24.0f + height / 2;
    // With height 5, y runs from 17 to 26 inside the loop and the step to 27 hides the hand. The
    // bound of 40 ends the loop if the hand never hides, so the test fails instead of hanging.
    while (hand.getState() == HandState::Retracting && hand.getPosition().y < 40.0f) {
        EXPECT_LE(hand.getPosition().y, lastInside);
        runFrames(1);
    }
    EXPECT_EQ(hand.getState(), HandState::Hidden);
    EXPECT_EQ(hand.getPosition(), hiddenPosition(height));
    EXPECT_FLOAT_EQ(hand.getSpeed(), 0.0f);
    runFrames(3);
    EXPECT_EQ(hand.getPosition(), hiddenPosition(height));
}

TEST_F(HandTest, HeldKeyDoesNotKeepTheHandDown)
{
    loadGameSprites();
    const Hand& hand = *makeZone().getHand();
    press(zp::Key::E); // stays held: a Held event every frame
    // A tapped key starts the retraction on the fifth frame. A Held event must not restart the
    // count as a fresh press does, or the hand would still be striking here.
    runFrames(5);
    EXPECT_EQ(hand.getState(), HandState::Retracting);
}

TEST_F(HandTest, PressWhileRetractingBringsItStraightBack)
{
    loadGameSprites();
    const Hand& hand = *makeZone().getHand();
    press(zp::Key::E);
    release(zp::Key::E);
    // Four frames of strike, then three of retraction: the hand is three cells below its strike
    // position when the second press comes.
    runFrames(7);
    ASSERT_EQ(hand.getState(), HandState::Retracting);
    press(zp::Key::E);
    EXPECT_EQ(hand.getState(), HandState::Striking);
    EXPECT_EQ(hand.getStateFrames(), 0);
    EXPECT_EQ(hand.getPosition(), strikePosition(gametest::kHandSpriteHeight));
    EXPECT_FLOAT_EQ(hand.getSpeed(), 0.0f);
    runFrames(4);
    EXPECT_EQ(hand.getState(), HandState::Striking);
}

TEST_F(HandTest, PressWhileStrikingRestartsTheCount)
{
    loadGameSprites();
    const Hand& hand = *makeZone().getHand();
    press(zp::Key::E);
    release(zp::Key::E);
    runFrames(3);
    press(zp::Key::E);
    release(zp::Key::E);
    // Seven frames after the first press, whose own strike would have ended on the fifth. The hand
    // is still down because the second press set the count back to 0.
    runFrames(4);
    EXPECT_EQ(hand.getState(), HandState::Striking);
    runFrames(1);
    EXPECT_EQ(hand.getState(), HandState::Retracting);
}

TEST_F(HandTest, MissingHandSpriteStillHidesBelowTheViewAndStrikes)
{
    loadGameSprites({"hand_left"});
    const Hand& hand = *makeZone().getHand();
    EXPECT_EQ(countLines("zp::Object::setSprite(): Could not find sprite with label 'hand_left'"), 1);
    EXPECT_EQ(hand.figureHeight(), Hand::kFallbackHeight);
    EXPECT_EQ(hand.getPosition(), (zp::Vector{0.0f, Hand::kFallbackHeight + 24.0f}));
    press(zp::Key::E);
    release(zp::Key::E);
    EXPECT_EQ(hand.getPosition(), strikePosition(Hand::kFallbackHeight));
    runFrames(5);
    EXPECT_EQ(hand.getState(), HandState::Retracting);
    runFrames(30);
    EXPECT_EQ(hand.getState(), HandState::Hidden);
    EXPECT_EQ(hand.getPosition(), hiddenPosition(Hand::kFallbackHeight));
}

} // namespace
