/*
 * Checks a note's flight from its start to its target, and the two ways it ends: struck by a hit
 * event or gone past the edge of the world. The fixture computes the zone positions before a test
 * creates notes, since those are the targets they fly to. A new note enters the world by itself,
 * but a test has to add it to a scene's list. Either ending takes the note out of the current
 * scene's list, if there is one, and schedules its deletion, which the next world update carries
 * out.
 */
#include "GameTestWorld.hpp"

#include "engine/core/Scene.hpp"
#include "engine/display/DisplayManager.hpp"
#include "game/Note.hpp"
#include "game/NoteHitEvent.hpp"
#include "game/ZonePositions.hpp"

#include <cmath>
#include <vector>

using namespace ttj;

namespace {

// Table values rounded to four places are off by up to 0.00005; the little extra leaves room for
// float error.
constexpr float kFourPlaces = 0.00006f;

// A scene that loads without making a list, to show what happens when there is none.
class ListlessScene final : public zp::Scene {
public:
    int load() override { return 0; }
    int unload() override { return 0; }
};

class NoteTest : public gametest::GameTestWorld {
protected:
    void SetUp() override
    {
        GameTestWorld::SetUp();
        // Has to follow the base set-up and come before the first note is made, because it fills
        // the zonePositions that serve as targets.
        computeZonePositions(zp::WorldManager::instance().getView());
    }

    static void expectNear(zp::Vector actual, zp::Vector expected, float tolerance, const std::string& what)
    {
        EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
        EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    }

    static zp::Vector velocityOf(const Note& note) { return note.getDirection() * note.getSpeed(); }

    static bool isScheduledForDeletion(const zp::Object* object)
    {
        return zp::WorldManager::instance().getDeletions().contains(object);
    }
};

struct FlightCase {
    int zone;
    zp::Vector target;
    zp::Vector start;
    zp::Vector velocity;
    zp::Color color;
    char letter;
};

TEST_F(NoteTest, StartsTwentySevenCellsBackFromItsTargetOnTheLineFromTheTopCentre)
{
    // For zone 1 the line from the target (13.3333, 15) to the top centre (40, 0) is 30.596 long.
    // Going 27 / 30.596 = 0.8825 of the way gives x = 13.3333 + 0.8825 * 26.6667 = 36.866. Zones 2
    // and 3 are less than 27 from the top centre, so their notes start above the world, at a
    // negative y. Numbers outside 1 to 4 give a stray note that heads for the origin.
    const std::vector<FlightCase> cases = {
        {1, {13.3333f, 15.0f}, {36.8659f, 1.7629f}, {-0.2615f, 0.1471f}, zp::Color::Green, 'E'},
        {2, {26.6667f, 18.0f}, {42.7378f, -3.6960f}, {-0.1786f, 0.2411f}, zp::Color::Blue, 'F'},
        {3, {53.3333f, 18.0f}, {37.2622f, -3.6960f}, {0.1786f, 0.2411f}, zp::Color::Yellow, 'J'},
        {4, {66.6667f, 15.0f}, {43.1341f, 1.7629f}, {0.2615f, 0.1471f}, zp::Color::Magenta, 'I'},
        {0, {0.0f, 0.0f}, {27.0f, 0.0f}, {-0.3f, 0.0f}, zp::Color::Green, 'N'},
        {5, {0.0f, 0.0f}, {27.0f, 0.0f}, {-0.3f, 0.0f}, zp::Color::Green, 'N'},
        {-1, {0.0f, 0.0f}, {27.0f, 0.0f}, {-0.3f, 0.0f}, zp::Color::Green, 'N'},
    };
    for (const FlightCase& c : cases) {
        const std::string what = "zone " + std::to_string(c.zone);
        const Note& note = *new Note(c.zone);
        expectNear(note.getPosition(), c.start, kFourPlaces, what);
        expectNear(velocityOf(note), c.velocity, kFourPlaces, what);
        EXPECT_NEAR(note.getSpeed(), 0.3f, 1e-6f) << what;
        EXPECT_EQ(note.getColor(), c.color) << what;
        EXPECT_EQ(note.getLetter(), c.letter) << what;
        EXPECT_EQ(note.getZone(), c.zone) << what;
        EXPECT_EQ(note.getType(), "Note");
        EXPECT_EQ(note.getSolidity(), zp::Solidity::Permeable);
        EXPECT_EQ(note.getAltitude(), 2);
        EXPECT_EQ(note.getTravelFrames(), 90);
        // No sprite is loaded under "note": the default box is kept.
        EXPECT_EQ(note.getSprite(), nullptr);
        EXPECT_FLOAT_EQ(note.getBox().width, 0.9f);
        EXPECT_FLOAT_EQ(note.getBox().corner.x, 0.0f);
    }
    // One message for each note built: a missing sprite is logged and the note is still usable.
    EXPECT_EQ(countLines("zp::Object::setSprite(): Could not find sprite with label 'note'"),
              static_cast<int>(cases.size()));
}

TEST_F(NoteTest, StandsOnItsTargetAfterNinetyMoves)
{
    std::vector<Note*> notes;
    // Starting at 0 makes the index equal to the zone number, with the stray note first;
    // zonePositions starts at zone 1, hence the zone - 1 below.
    for (int zone = 0; zone <= 4; ++zone)
        notes.push_back(new Note(zone));
    for (int frame = 0; frame < kNoteTravelFrames; ++frame)
        zp::WorldManager::instance().update();
    // The tolerance is wider than for the start because 90 float additions gather rounding error.
    for (int zone = 1; zone <= 4; ++zone)
        expectNear(notes[static_cast<std::size_t>(zone)]->getPosition(),
                   zonePositions[static_cast<std::size_t>(zone - 1)], 0.001f, "zone " + std::to_string(zone));
    expectNear(notes[0]->getPosition(), zp::Vector{}, 0.001f, "stray note");
}

TEST_F(NoteTest, StrayNoteFliesLeftAlongTheTopRowDrawnAsGreenNAndIsMissedWhenItLeaves)
{
    gametest::ListedScene scene;
    zp::GameManager::instance().switchToScene(scene);
    auto* probe = new gametest::EventProbe;
    Note* note = new Note(9);
    scene.addObject(note);

    std::vector<zp::Vector> drawnAt;
    zp::DisplayManager::instance().setDrawListener([&](zp::Vector at, char ch, zp::Color color) {
        EXPECT_EQ(ch, 'N');
        EXPECT_EQ(color, zp::Color::Green);
        drawnAt.push_back(at);
    });
    // 27 - 89 * 0.3 = 0.3, one move short of the origin.
    runFrames(89);
    EXPECT_EQ(probe->count(zp::kNoteLeftEvent), 0);
    EXPECT_NEAR(note->getPosition().x, 0.3f, 0.001f);
    EXPECT_FLOAT_EQ(note->getPosition().y, 0.0f);
    ASSERT_FALSE(drawnAt.empty());
    EXPECT_FLOAT_EQ(drawnAt.front().y, 0.0f);
    // The first drawing is at 27 - 0.3, so within a frame the note moves before it is drawn.
    EXPECT_NEAR(drawnAt.front().x, 26.7f, 0.001f);

    // At x = -0.9 its box still touches the boundary (closed intervals); one move more and it is out.
    runFrames(4);
    EXPECT_EQ(probe->count(zp::kNoteLeftEvent), 0);
    // After 94 moves x is 27 - 28.2 = -1.2, and a box 0.9 wide ends at -0.3, clear of the boundary
    // at 0.
    runFrames(1);
    EXPECT_EQ(probe->count(zp::kNoteLeftEvent), 1);
    EXPECT_EQ(probe->count(zp::kNoteHitEvent), 0);
    EXPECT_EQ(countOfType("Note"), 0);
    EXPECT_EQ(scene.getObjects()->getCount(), 0);
    zp::DisplayManager::instance().setDrawListener(nullptr);
}

TEST_F(NoteTest, NoteStartingAboveTheWorldRaisesNoOutEventWhileItComesIn)
{
    auto* probe = new gametest::EventProbe;
    Note* note = new Note(2);
    // Makes sure that the note really begins outside; otherwise the absence of an event below
    // would say nothing.
    EXPECT_LT(note->getPosition().y, 0.0f);
    runFrames(kNoteTravelFrames);
    EXPECT_EQ(probe->count(zp::kNoteLeftEvent), 0);
    EXPECT_EQ(countOfType("Note"), 1);
}

TEST_F(NoteTest, StruckNoteFinishesWithoutANoteLeftEvent)
{
    gametest::ListedScene scene;
    zp::GameManager::instance().switchToScene(scene);
    auto* probe = new gametest::EventProbe;
    Note* other = new Note(1);
    Note* struck = new Note(1);
    scene.addObject(other);
    scene.addObject(struck);

    // The broadcast reaches both notes, and the id in the event decides which of them reacts.
    zp::WorldManager::instance().broadcast(NoteHitEvent(struck->getId()));
    EXPECT_EQ(struck->getSpeed(), 0.0f);
    EXPECT_EQ(struck->getPosition(), (zp::Vector{-5.0f, -5.0f}));
    EXPECT_TRUE(isScheduledForDeletion(struck));
    EXPECT_FALSE(isScheduledForDeletion(other));
    EXPECT_EQ(scene.getObjects()->getCount(), 1);
    EXPECT_EQ((*scene.getObjects())[0], other);

    zp::WorldManager::instance().update();
    EXPECT_EQ(countOfType("Note"), 1);
    // The struck note was moved outside the world, yet that must not be taken for a miss.
    EXPECT_EQ(probe->count(zp::kNoteLeftEvent), 0);
}

TEST_F(NoteTest, FinishWithoutACurrentSceneOnlySkipsTheListStep)
{
    ASSERT_EQ(zp::GameManager::instance().getCurrentScene(), nullptr);
    Note* note = new Note(1);
    zp::WorldManager::instance().broadcast(NoteHitEvent(note->getId()));
    EXPECT_TRUE(isScheduledForDeletion(note));
    zp::WorldManager::instance().update();
    EXPECT_EQ(countOfType("Note"), 0);
}

TEST_F(NoteTest, FinishInASceneWithoutAListOnlySkipsTheListStep)
{
    ListlessScene scene;
    zp::GameManager::instance().switchToScene(scene);
    ASSERT_EQ(scene.getObjects(), nullptr);
    auto* probe = new gametest::EventProbe;
    new Note(7); // flies out on the left
    // A stray note needs its 90 moves to the origin and four more to leave the world.
    runFrames(kNoteTravelFrames + 4);
    EXPECT_EQ(probe->count(zp::kNoteLeftEvent), 1);
    EXPECT_EQ(countOfType("Note"), 0);
}

} // namespace
