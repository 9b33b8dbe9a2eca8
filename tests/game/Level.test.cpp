/*
 * Plays whole levels from small level files and checks what Level does with them: when notes
 * spawn, how hits and misses change the counts and the HUD, and how a level ends. A test writes a
 * file through playLevelOne(), runs frames up to a chosen step with runTo() or advance(), presses
 * keys, and reads the Level, the scene's object list and the log. Step numbers count from loading,
 * while the level's own frame starts at -90, so the two differ by 90. Later fixtures build a Level
 * without a LevelScene, or without the player's sprite.
 */
#include "LevelPlay.hpp"

#include <gmock/gmock.h>

#include "engine/display/ViewObject.hpp"
#include "game/Hand.hpp"
#include "game/LevelThreeScene.hpp"
#include "game/LevelTwoScene.hpp"
#include "game/Note.hpp"
#include "game/NoteHitEvent.hpp"
#include "game/NoteLeftEvent.hpp"
#include "game/NoteZone.hpp"
#include "game/Player.hpp"
#include "game/ZonePositions.hpp"

#include <string>
#include <vector>

using namespace ttj;

namespace {

using gametest::EventProbe;

class LevelTest : public gametest::LevelPlay {};

TEST_F(LevelTest, SpawnsEachNoteNinetyFramesBeforeItIsDueWithItsLogLine)
{
    struct Case {
        int frameCount;
        const char* line;
    };
    // The cases run in order of frame count because runTo() only moves forward, while the file
    // below lists the same notes out of order: spawning follows the frame counts, not the lines.
    // The logged frame is the frame count less 90, so 240 gives 150.
    const std::vector<Case> cases = {
        {0, "Spawned Note with FrameCount 0 on frame -90"},
        {89, "Spawned Note with FrameCount 89 on frame -1"},
        {240, "Spawned Note with FrameCount 240 on frame 150"},
    };
    Level& level = playLevelOne("song.ogg\n3 240\n2 0\n1 89\n");
    for (const Case& c : cases) {
        // A note with frame count F is spawned by the (F+1)-th step after loading.
        runTo(c.frameCount);
        EXPECT_EQ(countLines(c.line), 0) << c.line;
        // Counted afresh for each case, since notes of earlier cases may have left the world in
        // the meantime.
        const int before = countOfType("Note");
        runTo(c.frameCount + 1);
        EXPECT_EQ(countLines(c.line), 1) << c.line;
        EXPECT_EQ(countOfType("Note"), before + 1) << c.line;
    }
    EXPECT_EQ(linesStartingWith("Spawned Note").size(), cases.size());
    // The list holds the notes still in play: the first two have left the world by now.
    EXPECT_EQ(level.getSpawnedNotes()->getCount(), 1);
    EXPECT_EQ(countOfType("Note"), 1);
    // The level starts at -90 and gains one per step, so after 241 steps it stands at 151.
    EXPECT_EQ(level.getLevelFrame(), 241 - 90);
}

TEST_F(LevelTest, NotesOfOneFrameCountSpawnOnTheSameStepInFileOrder)
{
    Level& level = playLevelOne("song.ogg\n1 100\n4 100\n");
    // Frame count 100 is served by step 101, and both notes must come out of that single step,
    // zone 1 first as in the file.
    runTo(101);
    EXPECT_EQ(countLines("Spawned Note with FrameCount 100 on frame 10"), 2);
    const zp::ObjectList notes = zp::WorldManager::instance().objectsWithType("Note");
    ASSERT_EQ(notes.getCount(), 2);
    EXPECT_EQ(static_cast<Note*>(notes[0])->getZone(), 1);
    EXPECT_EQ(static_cast<Note*>(notes[1])->getZone(), 4);
    ASSERT_EQ(level.getSpawnedNotes()->getCount(), 2);
    EXPECT_EQ((*level.getSpawnedNotes())[0], notes[0]);
    EXPECT_EQ((*level.getSpawnedNotes())[1], notes[1]);
    // Both entered the scene's list after the thirteen objects of the load.
    const zp::ObjectList& listed = *LevelOneScene::instance().getObjects();
    ASSERT_EQ(listed.getCount(), 15);
    EXPECT_EQ(listed[13], notes[0]);
    EXPECT_EQ(listed[14], notes[1]);
}

TEST_F(LevelTest, EveryNoteCanBeStruckAfterAThousandHaveFinished)
{
    // A thousand notes, one a frame round the four zones, all let through; then forty more for
    // zone 1, ten frames apart, each struck as it crosses its zone.
    constexpr int kLetThrough = 1000;
    constexpr int kStruck = 40;
    // The last of the thousand has frame count 999 and the first to be struck 1200, which gives
    // the earlier notes time to leave before the strikes begin.
    constexpr int kFirstStruck = kLetThrough + 200;
    constexpr int kSpacing = 10;
    std::string file = "song.ogg\n";
    for (int note = 0; note < kLetThrough; ++note)
        file += std::to_string(note % 4 + 1) + " " + std::to_string(note) + "\n";
    for (int note = 0; note < kStruck; ++note)
        file += "1 " + std::to_string(kFirstStruck + note * kSpacing) + "\n";
    Level& level = playLevelOne(file);

    // Declared outside the loop so that the value after the last strike can be checked at the end,
    // where it must be 0.
    int live = 0;
    for (int note = 0; note < kStruck; ++note) {
        // Notes come ten frames apart and take longer than that to reach the zone, so several are
        // in flight at each strike. The press must take the one over the zone and leave the others
        // in the list.
        runTo(overZone(kFirstStruck + note * kSpacing));
        press(zp::Key::E);
        release(zp::Key::E);
        // Finished notes leave the list: it holds exactly the notes in play.
        live = countOfType("Note") - 1; // the struck one is deleted at the end of the frame
        EXPECT_EQ(level.getSpawnedNotes()->getCount(), live) << "after strike " << note + 1;
    }
    EXPECT_EQ(level.getNotesHit(), kStruck);
    EXPECT_EQ(level.getNotesRemaining(), 0);
    EXPECT_TRUE(level.isFinished());
    EXPECT_EQ(live, 0);
}

TEST_F(LevelTest, HitsAndMissesOfNotesThatAreNotItsOwnAreNotCounted)
{
    Level& level = playLevelOne("song.ogg\n1 100\n2 100\n");
    runTo(120);
    ASSERT_EQ(level.getSpawnedNotes()->getCount(), 2);
    // A note another level spawned, and ids no note of this level has.
    auto* stranger = new Note(1);
    zp::WorldManager& world = zp::WorldManager::instance();
    world.broadcast(NoteHitEvent(stranger->getId()));
    world.broadcast(NoteLeftEvent(stranger->getId()));
    world.broadcast(NoteLeftEvent(level.getId()));
    world.broadcast(NoteLeftEvent(-1));
    EXPECT_EQ(level.getScore(), 0);
    EXPECT_EQ(level.getNotesRemaining(), 2);
    EXPECT_EQ(level.getRemainingView()->getValue(), 2);
    EXPECT_EQ(level.getSpawnedNotes()->getCount(), 2);
    // Its own are.
    world.broadcast(NoteHitEvent((*level.getSpawnedNotes())[1]->getId()));
    EXPECT_EQ(level.getScore(), 1);
    EXPECT_EQ(level.getNotesRemaining(), 1);
    EXPECT_EQ(level.getSpawnedNotes()->getCount(), 1);
}

TEST_F(LevelTest, LoadBuildsTheHudZonesHandsAndPlayerInListOrder)
{
    Level& level = playLevelOne("song.ogg\n1 100\n2 200\n");
    const zp::ObjectList& listed = *LevelOneScene::instance().getObjects();
    // The order is fixed: three HUD views, then a hand followed by its zone for each of the four
    // zones, then the player and the Level. That makes 13 objects, and the index arithmetic below
    // and in other tests relies on it.
    const std::vector<std::string> types = {"ViewObject", "ViewObject", "ViewObject", "Hand",      "Note Zone",
                                            "Hand",       "Note Zone",  "Hand",       "Note Zone", "Hand",
                                            "Note Zone",  "Player",     "Level"};
    ASSERT_EQ(listed.getCount(), static_cast<int>(types.size()));
    for (int i = 0; i < listed.getCount(); ++i)
        EXPECT_EQ(listed[i]->getType(), types[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(listed[12], &level);

    struct HudCase {
        zp::ViewObject* view;
        const char* label;
        zp::ViewLocation location;
        zp::Vector position;
        int value;
    };
    const std::vector<HudCase> hud = {
        {level.getScoreView(), "Score: ", zp::ViewLocation::TopRight, {66.6667f, 1.0f}, 0},
        {level.getRemainingView(), "Remaining Notes: ", zp::ViewLocation::TopLeft, {13.3333f, 1.0f}, 2},
        {level.getTotalView(), "Total Notes: ", zp::ViewLocation::BottomLeft, {13.3333f, 22.0f}, 2},
    };
    for (const HudCase& c : hud) {
        EXPECT_EQ(c.view->getLabel(), c.label);
        EXPECT_EQ(c.view->getLocation(), c.location) << c.label;
        EXPECT_EQ(c.view->getColor(), zp::Color::Green) << c.label;
        EXPECT_TRUE(c.view->getBorder()) << c.label;
        EXPECT_TRUE(c.view->getShowValue()) << c.label;
        EXPECT_EQ(c.view->getValue(), c.value) << c.label;
        // The x positions are thirds of a column written to four decimals, so they need a
        // tolerance; the y positions are whole rows and are compared more tightly.
        EXPECT_NEAR(c.view->getPosition().x, c.position.x, 0.0001f) << c.label;
        EXPECT_FLOAT_EQ(c.view->getPosition().y, c.position.y) << c.label;
    }
    EXPECT_EQ(listed[0], level.getScoreView());
    EXPECT_EQ(listed[1], level.getRemainingView());
    EXPECT_EQ(listed[2], level.getTotalView());
    // The label ends in a space and the view puts another before the value, hence two spaces
    // before the 0.
    EXPECT_EQ(level.getScoreView()->text(), " Score:  0 ");

    const std::vector<zp::Key> keys = {zp::Key::E, zp::Key::F, zp::Key::J, zp::Key::I};
    const std::vector<zp::Vector> centres = {
        {13.3333f, 15.0f}, {26.6667f, 18.0f}, {53.3333f, 18.0f}, {66.6667f, 15.0f}};
    for (int zone = 1; zone <= 4; ++zone) {
        const auto index = static_cast<std::size_t>(zone - 1);
        // Zone n stands at index 2 + 2n and its hand just before it: zone 1 at 4 with its hand at
        // 3, zone 4 at 10 with its hand at 9.
        auto* noteZone = static_cast<NoteZone*>(listed[2 + 2 * zone]);
        EXPECT_EQ(noteZone->getZone(), zone);
        EXPECT_EQ(noteZone->getKey(), keys[index]);
        EXPECT_EQ(noteZone->getLevel(), &level);
        EXPECT_EQ(noteZone->getHand(), listed[1 + 2 * zone]);
        EXPECT_NEAR(noteZone->getPosition().x, centres[index].x, 0.0001f);
        EXPECT_FLOAT_EQ(noteZone->getPosition().y, centres[index].y);
        // An exact comparison, unlike the two above: the zone must take its position from the
        // shared zonePositions table unchanged.
        EXPECT_EQ(noteZone->getPosition(), zonePositions[index]);
    }

    auto* player = static_cast<Player*>(listed[11]);
    EXPECT_EQ(player->getSolidity(), zp::Solidity::Intangible);
    EXPECT_EQ(player->getAltitude(), 1);
    ASSERT_NE(player->getSprite(), nullptr);
    // Placing the centre half a sprite height above row 24 puts the player's feet on the bottom
    // edge of the view.
    EXPECT_EQ(player->getPosition(), (zp::Vector{40.0f, 24.0f - gametest::kPlayerSpriteHeight / 2}));
}

TEST_F(LevelTest, HudShowsTheScoreRemainingAndTotalAfterHitsAndMisses)
{
    // Hits on the notes due at 100 (zone 1) and 120 (zone 3); the notes due at 110 and 130 are
    // let through; the one due at 400 is still to come.
    Level& level = playLevelOne("song.ogg\n1 100\n2 110\n3 120\n4 130\n1 400\n");
    runTo(overZone(100));
    press(zp::Key::E);
    release(zp::Key::E);
    runTo(overZone(120));
    press(zp::Key::J);
    release(zp::Key::J);
    EXPECT_EQ(level.getScore(), 2);
    // By step 350 the note with frame count 400 has not spawned. Two hits and two misses leave 5 -
    // 4 = 1 remaining, although no note is in the world.
    runTo(350); // both missed notes have left the world by now
    EXPECT_EQ(level.getNotesHit(), 2);
    EXPECT_EQ(level.getScore(), 2);
    EXPECT_EQ(level.getNotesRemaining(), 1);
    EXPECT_EQ(level.getNoteCount(), 5);
    EXPECT_EQ(level.getScoreView()->getValue(), 2);
    EXPECT_EQ(level.getRemainingView()->getValue(), 1);
    EXPECT_EQ(level.getTotalView()->getValue(), 5);
    EXPECT_FALSE(level.isFinished());
    EXPECT_EQ(countOfType("Note"), 0);
    // What the player reads: two spaces between each colon and its number.
    const std::string top = drawnRow(1.0f);
    EXPECT_THAT(top, testing::HasSubstr("Remaining Notes:  1 |"));
    EXPECT_THAT(top, testing::HasSubstr("Score:  2 |"));
    EXPECT_THAT(drawnRow(22.0f), testing::HasSubstr("Total Notes:  5 |"));
}

TEST_F(LevelTest, PressThatStrikesNothingChangesNoCount)
{
    Level& level = playLevelOne("song.ogg\n1 100\n");
    auto* probe = new EventProbe;
    runTo(120); // the note is in flight, far from its zone
    // The four zone keys are pressed while the note is out of reach, and Space belongs to no zone.
    // A zone must send no hit event unless a note is there to strike.
    for (const zp::Key key : {zp::Key::E, zp::Key::F, zp::Key::J, zp::Key::I, zp::Key::Space})
        press(key);
    advance(1);
    EXPECT_EQ(probe->count(zp::kNoteHitEvent), 0);
    EXPECT_EQ(level.getScore(), 0);
    EXPECT_EQ(level.getNotesRemaining(), 1);
    EXPECT_EQ(level.getRemainingView()->getValue(), 1);
    EXPECT_EQ(countOfType("Note"), 1);
}

TEST_F(LevelTest, LastHitFinishesTheLevelAndTheMenuReturnsOnTheFortyNinthStepAfter)
{
    Level& level = playLevelOne("song.ogg\n1 100\n");
    runTo(overZone(100));
    press(zp::Key::E);
    // The hit is handled inside the press, so the level is finished and its end count is already 1
    // before another frame runs.
    EXPECT_TRUE(level.isFinished());
    EXPECT_EQ(level.getEndCount(), 1);
    EXPECT_EQ(level.getRemainingView()->getValue(), 0);
    EXPECT_EQ(level.getScoreView()->getValue(), 1);
    // Each step adds one to the end count: 48 steps take it from 1 to 49 with the level still
    // showing, and the next step switches to the menu.
    advance(48);
    EXPECT_FALSE(inMenu());
    EXPECT_EQ(level.getEndCount(), 49);
    advance(1);
    EXPECT_TRUE(inMenu());
    // Everything of the level is gone once that frame's update is over.
    for (const char* type : {"Level", "Note Zone", "Hand", "Player", "Note"})
        EXPECT_EQ(countOfType(type), 0) << type;
    EXPECT_EQ(LevelOneScene::instance().getObjects(), nullptr);
}

TEST_F(LevelTest, LevelWithOnlyItsMusicLineEndsOnTheFortyNinthStepAfterLoading)
{
    Level& level = playLevelOne("song.ogg\n");
    // With no notes to wait for, loading itself finishes the level and sets the end count to 1, so
    // the ending takes as many steps as after a last hit.
    EXPECT_TRUE(level.isFinished());
    EXPECT_EQ(level.getEndCount(), 1);
    EXPECT_EQ(level.getTotalView()->getValue(), 0);
    EXPECT_EQ(level.getRemainingView()->getValue(), 0);
    advance(48);
    EXPECT_FALSE(inMenu());
    advance(1);
    EXPECT_TRUE(inMenu());
}

TEST_F(LevelTest, MissedLastNoteAlsoEndsTheLevel)
{
    Level& level = playLevelOne("song.ogg\n2 10\n");
    auto* probe = new EventProbe;
    // The frame on which the note leaves depends on its flight, so the loop waits for the event
    // itself. The limit of 300 stops it if the event never comes.
    while (probe->count(zp::kNoteLeftEvent) == 0 && framesRun < 300)
        advance(1);
    EXPECT_EQ(probe->count(zp::kNoteLeftEvent), 1);
    EXPECT_EQ(level.getNotesRemaining(), 0);
    EXPECT_EQ(level.getScore(), 0);
    EXPECT_TRUE(level.isFinished());
    // The miss comes in the world update, after that frame's step: one count so far.
    EXPECT_EQ(level.getEndCount(), 1);
    advance(48);
    EXPECT_FALSE(inMenu());
    advance(1);
    EXPECT_TRUE(inMenu());
}

TEST_F(LevelTest, EscapeReturnsToTheMenuAtOnceAndStopsAndRemovesTheMusic)
{
    // This test needs a real sound file at the path the level names, since it looks at the loaded
    // music.
    gametest::writeWav("sounds\\song.wav", 3000);
    playLevelOne("song.wav\n1 100\n2 150\n");
    // The pointer is taken before Escape because afterwards the label no longer finds the music,
    // and the test still has to see that playback stopped.
    zp::Music* music = zp::ResourceManager::instance().findMusic("levelMusic");
    ASSERT_NE(music, nullptr);
    advance(120);
    // Only a fresh press counts.
    zp::WorldManager::instance().broadcast(zp::EventKeyboard(zp::Key::Escape, zp::KeyAction::Held));
    zp::WorldManager::instance().broadcast(zp::EventKeyboard(zp::Key::Escape, zp::KeyAction::Released));
    EXPECT_FALSE(inMenu());
    press(zp::Key::Escape);
    EXPECT_TRUE(inMenu());
    EXPECT_EQ(zp::ResourceManager::instance().findMusic("levelMusic"), nullptr);
    EXPECT_EQ(music->sfmlMusic().getStatus(), sf::SoundSource::Status::Stopped);
    advance(1);
    for (const char* type : {"Level", "Note Zone", "Hand", "Player", "Note"})
        EXPECT_EQ(countOfType(type), 0) << type;
    EXPECT_EQ(countOfType("Button"), 2);
    // Escape came at step 120 and this note was due to spawn on step 151, so the deleted level
    // must never have reached it.
    EXPECT_EQ(countLines("Spawned Note with FrameCount 150 on frame 60"), 0);
}

TEST_F(LevelTest, EscapeOnTheFrameNotesFallDueStillSpawnsThemIntoTheMenu)
{
    playLevelOne("song.ogg\n1 100\n2 100\n");
    // One hundred steps are done, so the notes with frame count 100 are due on the very next one.
    // Escape changes the scene at once, but the Level is deleted only at the end of the following
    // frame.
    runTo(100);
    press(zp::Key::Escape);
    ASSERT_TRUE(inMenu());
    advance(1);
    // The Level, scheduled for deletion, still took that frame's step.
    EXPECT_EQ(countLines("Spawned Note with FrameCount 100 on frame 10"), 2);
    EXPECT_EQ(countOfType("Level"), 0);
    const zp::ObjectList notes = zp::WorldManager::instance().objectsWithType("Note");
    ASSERT_EQ(notes.getCount(), 2);
    // The menu's five objects, the left level's results, then the two notes.
    const zp::ObjectList& menuList = *MenuScene::instance().getObjects();
    // Five menu objects, one results object and two notes make 8. The notes join the list of the
    // scene that is current when they spawn, which by now is the menu. Once they have left, 6
    // remain.
    EXPECT_EQ(menuList.getCount(), 8);
    EXPECT_TRUE(menuList.contains(notes[0]));
    EXPECT_TRUE(menuList.contains(notes[1]));
    // They cross the menu and finish themselves when they leave the world.
    advance(250);
    EXPECT_EQ(countOfType("Note"), 0);
    EXPECT_EQ(MenuScene::instance().getObjects()->getCount(), 6);
    EXPECT_TRUE(inMenu());
}

TEST_F(LevelTest, NegativeFrameCountIsCountedButNeverSpawnedSoOnlyEscapeEndsTheLevel)
{
    // Spawning starts from frame count 0 on the first step, so -5 is never reached. The note still
    // counts towards the total, which keeps the remaining count at 1 after the other note is
    // missed, and the level cannot finish by itself.
    Level& level = playLevelOne("song.ogg\n1 -5\n2 10\n");
    EXPECT_EQ(level.getNoteCount(), 2);
    EXPECT_EQ(level.getNotesRemaining(), 2);
    runTo(400);
    EXPECT_EQ(linesStartingWith("Spawned Note").size(), 1u);
    EXPECT_EQ(countLines("Spawned Note with FrameCount 10 on frame -80"), 1);
    EXPECT_EQ(level.getNotesRemaining(), 1);
    EXPECT_FALSE(level.isFinished());
    EXPECT_FALSE(inMenu());
    press(zp::Key::Escape);
    EXPECT_TRUE(inMenu());
}

TEST_F(LevelTest, NoteForAZoneOutsideOneToFourFliesLeftAlongTheTopRowAndIsMissed)
{
    // The zone x is not a number and is read as zone 0, so the two lines cover one zone above the
    // range and one below it.
    Level& level = playLevelOne("song.ogg\n7 10\nx 10\n");
    runTo(10);
    EXPECT_EQ(countOfType("Note"), 0);
    runTo(11); // spawned and moved once
    const zp::ObjectList notes = zp::WorldManager::instance().objectsWithType("Note");
    ASSERT_EQ(notes.getCount(), 2);
    const std::vector<int> zones = {7, 0};
    for (int i = 0; i < 2; ++i) {
        const auto* note = static_cast<const Note*>(notes[i]);
        EXPECT_EQ(note->getZone(), zones[static_cast<std::size_t>(i)]);
        EXPECT_EQ(note->getLetter(), 'N');
        EXPECT_EQ(note->getColor(), zp::Color::Green);
        EXPECT_NEAR(note->getPosition().x, 26.7f, 0.0001f);
        EXPECT_FLOAT_EQ(note->getPosition().y, 0.0f);
    }
    // No zone can strike them on the top row; they leave on the left and count as missed.
    for (const zp::Key key : {zp::Key::E, zp::Key::F, zp::Key::J, zp::Key::I})
        press(key);
    // That is 94 steps after the spawning one, enough for both notes to cross the left edge and be
    // counted as missed.
    runTo(10 + 95);
    EXPECT_EQ(countOfType("Note"), 0);
    EXPECT_EQ(level.getScore(), 0);
    EXPECT_EQ(level.getNotesRemaining(), 0);
    EXPECT_TRUE(level.isFinished());
}

TEST_F(LevelTest, EachLevelSceneLoadsItsOwnFile)
{
    struct Case {
        LevelScene* scene;
        const char* file;
        std::string contents;
        int notes;
    };
    const std::vector<Case> cases = {
        {&LevelOneScene::instance(), "levels\\level1.txt", "a.ogg\n1 10\n", 1},
        {&LevelTwoScene::instance(), "levels\\level2.txt", "b.ogg\n1 10\n2 20\n", 2},
        {&LevelThreeScene::instance(), "levels\\level3.txt", "c.ogg\n1 10\n2 20\n3 30\n", 3},
    };
    // All three files exist before the first scene loads, so a scene that opened the wrong file
    // would show up by its note count of 1, 2 or 3 instead of by a failed load.
    for (const Case& c : cases)
        gametest::writeFile(c.file, c.contents);
    for (const Case& c : cases) {
        EXPECT_EQ(c.scene->getLevelFile(), c.file);
        EXPECT_EQ(c.scene->getName(), "");
        zp::GameManager::instance().switchToScene(*c.scene);
        EXPECT_EQ(currentLevel().getNoteCount(), c.notes) << c.file;
        // The count is 13 whatever the file holds, because notes become objects only when they
        // spawn.
        EXPECT_EQ(c.scene->getObjects()->getCount(), 13) << c.file;
        zp::GameManager::instance().switchToScene(MenuScene::instance());
        // Leaving the scene only schedules its objects for deletion. This update removes them, so
        // the next case does not start with the old Level still in the world.
        zp::WorldManager::instance().update();
        EXPECT_EQ(countOfType("Level"), 0) << c.file;
    }
}

TEST_F(LevelTest, ReplayingALevelStartsAfreshWithItsMusicLoadedAgain)
{
    gametest::writeWav("sounds\\song.wav", 500);
    Level& first = playLevelOne("song.wav\n1 100\n");
    runTo(overZone(100));
    press(zp::Key::E);
    EXPECT_EQ(first.getScore(), 1);
    press(zp::Key::Escape);
    // This frame deletes the first level, so the reference first must not be used below it.
    advance(1);
    // A copy of the shared table, taken to show that building the zones a second time does not
    // move them.
    const std::array<zp::Vector, kZoneCount> before = zonePositions;
    zp::GameManager::instance().switchToScene(LevelOneScene::instance());
    Level& second = currentLevel();
    EXPECT_EQ(second.getScore(), 0);
    EXPECT_EQ(second.getNotesRemaining(), 1);
    EXPECT_EQ(second.getLevelFrame(), -90);
    EXPECT_NE(zp::ResourceManager::instance().findMusic("levelMusic"), nullptr);
    // Exactly one, since Escape removed the first play's music before the second load added its
    // own.
    EXPECT_EQ(zp::ResourceManager::instance().getMusicCount(), 1);
    EXPECT_EQ(zonePositions, before);
    EXPECT_EQ(countOfType("Note Zone"), 4);
}

} // namespace

namespace {

// A scene whose load() creates nothing, so its getObjects() stays null even while it is the
// current scene. Notes that try to join the current scene's list meet that null.
class ListlessScene final : public zp::Scene {
public:
    int load() override { return 0; }
    int unload() override { return 0; }
};

// Builds a Level directly, with no LevelScene around it, to show that spawning, striking and
// missing do not depend on a scene holding the objects.
class LevelOutsideAScene : public gametest::GameTestWorld {
protected:
    Level& buildLevel()
    {
        loadGameSprites();
        gametest::writeFile("levels\\loose.txt", "song.ogg\n1 0\n2 0\n3 5\n");
        auto* level = new Level;
        // loadFile() is what creates the zones and the list of spawned notes; a Level that has
        // merely been constructed has neither.
        level->loadFile("levels\\loose.txt");
        return *level;
    }

    // Must be called straight after buildLevel(), because its frame counter stands for the steps
    // since loading. It stops once no note remains, or after 300 frames if one never resolves.
    void playUntilResolved(Level& level)
    {
        for (int frame = 0; frame < 300 && level.getNotesRemaining() > 0; ++frame) {
            // At this point 95 frames have run, which brings the note with frame count 5 over zone
            // 3. The other two notes are left alone, so the callers expect a score of 1 with none
            // remaining.
            if (frame == 5 + 90) {
                press(zp::Key::J); // strikes the zone-3 note
                release(zp::Key::J);
            }
            runFrames(1);
        }
    }
};

TEST_F(LevelOutsideAScene, WithoutACurrentSceneNotesStillSpawnFlyAndFinish)
{
    ASSERT_EQ(zp::GameManager::instance().getCurrentScene(), nullptr);
    Level& level = buildLevel();
    EXPECT_EQ(countOfType("Note Zone"), 4);
    playUntilResolved(level);
    EXPECT_EQ(linesStartingWith("Spawned Note").size(), 3u);
    EXPECT_EQ(level.getScore(), 1);
    EXPECT_EQ(level.getNotesRemaining(), 0);
    EXPECT_EQ(countOfType("Note"), 0);
}

TEST_F(LevelOutsideAScene, InASceneWithoutAListNotesStillSpawnFlyAndFinish)
{
    ListlessScene scene;
    zp::GameManager::instance().switchToScene(scene);
    Level& level = buildLevel();
    playUntilResolved(level);
    EXPECT_EQ(linesStartingWith("Spawned Note").size(), 3u);
    EXPECT_EQ(level.getScore(), 1);
    EXPECT_EQ(level.getNotesRemaining(), 0);
    EXPECT_EQ(countOfType("Note"), 0);
    EXPECT_EQ(scene.getObjects(), nullptr);
}

TEST_F(LevelOutsideAScene, LevelThatWasNeverLoadedSpawnsNothingAndStrikesNothing)
{
    loadGameSprites();
    Level& level = *new Level;
    EXPECT_EQ(level.getSpawnedNotes(), nullptr);
    press(zp::Key::E);
    runFrames(200);
    EXPECT_EQ(level.getScore(), 0);
    // The frame counter runs even without a file: -90 + 200 = 110. Yet the level is not finished,
    // unlike one loaded from a file without notes, because the end count starts only with loading
    // or a resolved note.
    EXPECT_EQ(level.getLevelFrame(), 110);
    EXPECT_FALSE(level.isFinished());
}

} // namespace

namespace {

class LevelWithoutPlayerSprite : public gametest::LevelPlay {
protected:
    // Set in the constructor because the sprites are loaded in SetUp(), which runs later.
    LevelWithoutPlayerSprite() { missingSprites = {"player"}; }
};

TEST_F(LevelWithoutPlayerSprite, PlayerStandsAtTheBottomCentreWithTheFallbackHeight)
{
    Level& level = playLevelOne("song.ogg\n1 100\n");
    const zp::ObjectList players = zp::WorldManager::instance().objectsWithType("Player");
    ASSERT_EQ(players.getCount(), 1);
    const auto* player = static_cast<const Player*>(players[0]);
    EXPECT_EQ(player->getSprite(), nullptr);
    EXPECT_EQ(countLines("zp::Object::setSprite(): Could not find sprite with label 'player'"), 1);
    // The same placement as with a sprite, but with the fallback height standing in for the
    // sprite's.
    EXPECT_EQ(player->getPosition(), (zp::Vector{40.0f, 24.0f - Player::kFallbackHeight / 2}));
    // The level plays on.
    runTo(overZone(100));
    press(zp::Key::E);
    EXPECT_EQ(level.getScore(), 1);
}

} // namespace
