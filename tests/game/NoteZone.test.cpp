/*
 * Plays small levels and checks how the four zones light up and strike notes when their keys are
 * pressed. A press reaches the zone, which turns its shared sprite red and sends a hit event for
 * one of the level's notes touching its box; the level then updates its score and its count of
 * notes remaining. A struck note stays readable until the frame ends, so tests inspect it right
 * after the press. Notes are positioned either by running the level to the frame where they cross
 * a zone or by moving them by hand.
 */
#include "LevelPlay.hpp"

#include "engine/display/DisplayManager.hpp"
#include "game/Hand.hpp"
#include "game/Note.hpp"
#include "game/NoteHitEvent.hpp"
#include "game/NoteZone.hpp"
#include "game/ZonePositions.hpp"

#include <vector>

using namespace ttj;

namespace {

using gametest::EventProbe;

class NoteZoneTest : public gametest::LevelPlay {
protected:
    // Takes numbers 1 to 4, in the order in which the zones were created. It expects exactly four
    // zones in the world, so it is of no use while an old level's zones still wait for deletion.
    static NoteZone& zone(int number)
    {
        const zp::ObjectList zones = zp::WorldManager::instance().objectsWithType("Note Zone");
        EXPECT_EQ(zones.getCount(), 4);
        return *static_cast<NoteZone*>(zones[number - 1]);
    }

    static std::vector<Note*> notes()
    {
        std::vector<Note*> found;
        for (zp::Object* object : zp::WorldManager::instance().objectsWithType("Note"))
            found.push_back(static_cast<Note*>(object));
        return found;
    }

    static int hitsFor(const EventProbe& probe) { return probe.count(zp::kNoteHitEvent); }
};

TEST_F(NoteZoneTest, ZonesHaveTheirSpritesKeysAndSettings)
{
    playLevelOne("song.ogg\n1 100\n");
    const std::vector<zp::Color> restColors = {zp::Color::Green, zp::Color::Blue, zp::Color::Yellow,
                                               zp::Color::Magenta};
    for (int number = 1; number <= 4; ++number) {
        const NoteZone& noteZone = zone(number);
        EXPECT_EQ(noteZone.getType(), "Note Zone");
        EXPECT_EQ(noteZone.getSolidity(), zp::Solidity::Permeable);
        EXPECT_EQ(noteZone.getAltitude(), 1);
        ASSERT_NE(noteZone.getSprite(), nullptr);
        EXPECT_EQ(noteZone.getSprite()->getLabel(), "note_zone_" + std::to_string(number));
        EXPECT_EQ(noteZone.getRestColor(), restColors[static_cast<std::size_t>(number - 1)]);
        EXPECT_FLOAT_EQ(noteZone.getBox().width, gametest::kZoneSpriteSize);
        // The box reaches half its width to each side of the zone's position, so the position is
        // the centre.
        EXPECT_FLOAT_EQ(noteZone.getBox().corner.x, -gametest::kZoneSpriteSize / 2.0f);
    }
    // Numbers outside 1 to 4 fall back to the last zone's label.
    EXPECT_STREQ(NoteZone::spriteLabelFor(0), "note_zone_4");
    EXPECT_STREQ(NoteZone::spriteLabelFor(7), "note_zone_4");
}

TEST_F(NoteZoneTest, KeyLightsTheZoneRedUntilReleaseAndStrikesTheNoteOverIt)
{
    Level& level = playLevelOne("song.ogg\n1 100\n3 100\n");
    auto* probe = new EventProbe;
    runTo(overZone(100));
    // Keep the pointers from before the press, while both notes are in flight, so that the struck
    // one can be examined afterwards.
    const std::vector<Note*> flying = notes();
    ASSERT_EQ(flying.size(), 2u);
    press(zp::Key::E);
    EXPECT_EQ(zone(1).getColor(), zp::Color::Red);
    EXPECT_EQ(zone(1).getSprite()->getColor(), zp::Color::Red);
    EXPECT_EQ(zone(3).getColor(), zp::Color::Yellow);
    EXPECT_EQ(zone(1).getHand()->getState(), HandState::Striking);
    EXPECT_EQ(zone(3).getHand()->getState(), HandState::Hidden);
    // Two notes are over their zones at this moment, but the key belongs to zone 1, so the note
    // over zone 3 is left alone.
    EXPECT_EQ(hitsFor(*probe), 1);
    EXPECT_EQ(level.getScore(), 1);
    EXPECT_EQ(level.getNotesRemaining(), 1);
    EXPECT_EQ(flying[0]->getPosition(), (zp::Vector{-5.0f, -5.0f}));

    // The struck note is not drawn in that frame.
    std::vector<char> drawn;
    zp::DisplayManager::instance().setDrawListener([&](zp::Vector, char ch, zp::Color) { drawn.push_back(ch); });
    advance(1);
    zp::DisplayManager::instance().setDrawListener(nullptr);
    // 'E' is the letter of zone 1's note and 'J' that of zone 3's, which is still flying.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 'E'), 0);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 'J'), 1);
    EXPECT_EQ(zone(1).getColor(), zp::Color::Red); // still held
    release(zp::Key::E);
    EXPECT_EQ(zone(1).getColor(), zp::Color::Green);
    EXPECT_EQ(countOfType("Note"), 1);
}

TEST_F(NoteZoneTest, HeldKeyStrikesNothingMoreAndTheFirstConstructedNoteIsStruckFirst)
{
    Level& level = playLevelOne("song.ogg\n1 100\n1 100\n");
    auto* probe = new EventProbe;
    runTo(overZone(100));
    const std::vector<Note*> twins = notes();
    ASSERT_EQ(twins.size(), 2u);
    // Both notes are in the same place, so the order of creation, seen in the ids, is all that can
    // decide which one goes first.
    ASSERT_LT(twins[0]->getId(), twins[1]->getId());
    ASSERT_EQ(twins[0]->getPosition(), twins[1]->getPosition());
    press(zp::Key::E);
    EXPECT_EQ(hitsFor(*probe), 1);
    // A struck note is stopped at once, so its speed tells the twins apart.
    EXPECT_EQ(twins[0]->getSpeed(), 0.0f);
    EXPECT_GT(twins[1]->getSpeed(), 0.0f);
    advance(2); // E held: two frames of Held events, the second note still over the zone
    EXPECT_EQ(hitsFor(*probe), 1);
    EXPECT_EQ(level.getScore(), 1);
    EXPECT_EQ(zone(1).getColor(), zp::Color::Red);
    // Releasing the key makes the next press a new one, which strikes the remaining twin.
    release(zp::Key::E);
    press(zp::Key::E);
    EXPECT_EQ(hitsFor(*probe), 2);
    EXPECT_EQ(level.getScore(), 2);
    EXPECT_EQ(level.getNotesRemaining(), 0);
}

TEST_F(NoteZoneTest, ZoneStrikesAnyOfTheLevelsNotesOverItWhateverZoneItIsAimedAt)
{
    Level& level = playLevelOne("song.ogg\n4 100\n");
    // Run on until the level has spawned its note; at(0) throws if there is none.
    runTo(120);
    Note& aimedElsewhere = *notes().at(0);
    ASSERT_EQ(aimedElsewhere.getZone(), 4);
    // Put the zone 4 note on zone 1's centre. The key for zone 1 then strikes it, since what
    // counts is the overlap and not the number the note carries.
    aimedElsewhere.setPosition(zonePositions[0]);
    press(zp::Key::E);
    EXPECT_EQ(level.getScore(), 1);
    EXPECT_EQ(level.getNotesRemaining(), 0);
}

TEST_F(NoteZoneTest, NoteThatIsNotTheLevelsIsNeverStruck)
{
    // The level's own note is due much later, so it cannot be the one that E would strike.
    Level& level = playLevelOne("song.ogg\n1 400\n");
    auto* probe = new EventProbe;
    // Created by the test and not by the level, so it is in the world but not among the level's
    // notes.
    Note& stranger = *new Note(1);
    stranger.setPosition(zonePositions[0]);
    press(zp::Key::E);
    EXPECT_EQ(hitsFor(*probe), 0);
    EXPECT_EQ(level.getScore(), 0);
    EXPECT_GT(stranger.getSpeed(), 0.0f);
}

TEST_F(NoteZoneTest, NoteWhoseBoxOnlyTouchesTheZoneIsStruckAndOneJustBeyondIsNot)
{
    Level& level = playLevelOne("song.ogg\n1 100\n");
    runTo(120);
    Note& note = *notes().at(0);
    const zp::Box zoneBox = zp::worldBox(zone(1));
    // The note's box starts at its position; touching the zone's right edge.
    note.setPosition({zoneBox.corner.x + zoneBox.width + 0.01f, zonePositions[0].y});
    press(zp::Key::E);
    release(zp::Key::E);
    EXPECT_EQ(level.getScore(), 0);
    // Here the edges coincide exactly, and sharing an edge counts as an overlap.
    note.setPosition({zoneBox.corner.x + zoneBox.width, zonePositions[0].y});
    press(zp::Key::E);
    EXPECT_EQ(level.getScore(), 1);
}

TEST_F(NoteZoneTest, EveryZoneStrikesItsOwnNoteWhenItCrossesTheCentre)
{
    Level& level = playLevelOne("song.ogg\n1 100\n2 110\n3 120\n4 130\n");
    const std::vector<zp::Key> keys = {zp::Key::E, zp::Key::F, zp::Key::J, zp::Key::I};
    for (int i = 0; i < 4; ++i) {
        // The notes come ten frames apart, and each is struck at its own crossing, so the score
        // after step i is i + 1.
        runTo(overZone(100 + 10 * i));
        press(keys[static_cast<std::size_t>(i)]);
        release(keys[static_cast<std::size_t>(i)]);
        EXPECT_EQ(level.getScore(), i + 1) << i;
    }
    EXPECT_EQ(level.getNotesRemaining(), 0);
}

class BareZoneTest : public NoteZoneTest {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp(), so the set-up already
    // knows which sprite to leave out.
    BareZoneTest() { missingSprites = {"note_zone_2"}; }
};

TEST_F(BareZoneTest, ZoneWithoutItsSpriteIsDrawnAsAMarkAndStillStrikes)
{
    Level& level = playLevelOne("song.ogg\n2 100\n");
    const NoteZone& bare = zone(2);
    EXPECT_EQ(countLines("zp::Object::setSprite(): Could not find sprite with label 'note_zone_2'"), 1);
    EXPECT_EQ(bare.getSprite(), nullptr);
    EXPECT_EQ(bare.getRestColor(), NoteZone::kFallbackColor);
    EXPECT_FLOAT_EQ(bare.getBox().width, NoteZone::kFallbackSize);
    EXPECT_FLOAT_EQ(bare.getBox().height, NoteZone::kFallbackSize);
    // The fallback box is centred on the zone's position as well, so striking works as it does
    // with a sprite.
    EXPECT_FLOAT_EQ(bare.getBox().corner.y, -NoteZone::kFallbackSize / 2.0f);

    std::vector<zp::Color> markColors;
    zp::DisplayManager::instance().setDrawListener([&](zp::Vector at, char ch, zp::Color color) {
        // Matching both the mark and the exact position keeps notes and other zones out of the
        // list.
        if (ch == NoteZone::kFallbackMark && at == zonePositions[1])
            markColors.push_back(color);
    });
    runTo(overZone(100));
    press(zp::Key::F);
    EXPECT_EQ(level.getScore(), 1);
    EXPECT_EQ(bare.getColor(), NoteZone::kLitColor);
    advance(1);
    release(zp::Key::F);
    advance(1);
    zp::DisplayManager::instance().setDrawListener(nullptr);
    // Three drawings are needed: at rest, lit and at rest again. This also makes the index size()
    // - 2 below valid.
    ASSERT_GE(markColors.size(), 3u);
    EXPECT_EQ(markColors.front(), NoteZone::kFallbackColor);
    // The last two frames were drawn with the key down and then released, so the lit colour comes
    // second to last.
    EXPECT_EQ(markColors[markColors.size() - 2], NoteZone::kLitColor);
    EXPECT_EQ(markColors.back(), NoteZone::kFallbackColor);
}

TEST_F(NoteZoneTest, LeavingWhileAKeyIsDownDoesNotLeaveTheNextZoneRed)
{
    playLevelOne("song.ogg\n1 100\n");
    press(zp::Key::E);
    ASSERT_EQ(zone(1).getColor(), zp::Color::Red);
    press(zp::Key::Escape);
    // Finishing the frame destroys the old zones before the level is loaded again.
    advance(1);
    zp::GameManager::instance().switchToScene(LevelOneScene::instance());
    // The sprite was red when the level was left. A new zone that took that as its resting colour
    // would stay red even after a release.
    EXPECT_EQ(zone(1).getRestColor(), zp::Color::Green);
    EXPECT_EQ(zone(1).getColor(), zp::Color::Green);
}

} // namespace

namespace {

class SameFrameSwitchTest : public NoteZoneTest {};

// E held while a level is left and the next one started within one frame: the old level's zones
// live to the end of that frame and share their sprites with the new ones.
TEST_F(SameFrameSwitchTest, NewZoneRestsInTheSpritesOwnColourAndFollowsItsKey)
{
    playLevelOne("song.ogg\n1 100\n");
    press(zp::Key::E);
    press(zp::Key::Escape);
    // No frame runs between leaving and starting again, so both sets of zones exist together.
    zp::GameManager::instance().switchToScene(LevelOneScene::instance());
    // Looked up directly because zone() expects four. Elements 0 to 3 are the old zones and 4 to 7
    // the new ones.
    const zp::ObjectList zones = zp::WorldManager::instance().objectsWithType("Note Zone");
    ASSERT_EQ(zones.getCount(), 8);
    const auto& fresh = *static_cast<NoteZone*>(zones[4]);
    ASSERT_EQ(fresh.getZone(), 1);
    EXPECT_EQ(fresh.getRestColor(), zp::Color::Green);
    release(zp::Key::E);
    EXPECT_EQ(fresh.getColor(), zp::Color::Green);

    // Pressed again in that frame: lit, although the old zone gives the sprite back its resting
    // colour when it is destroyed at the end of the frame.
    press(zp::Key::E);
    advance(1);
    // The old zones are gone by now, so zone(1) is the new one. It has to be red still, although
    // the shared sprite was reset while its key was down.
    EXPECT_EQ(zone(1).getColor(), zp::Color::Red);
    release(zp::Key::E);
    advance(1);
    EXPECT_EQ(zone(1).getColor(), zp::Color::Green);
    EXPECT_EQ(zone(1).getRestColor(), zp::Color::Green);
}

} // namespace
