/*
 * Drives the game manager's scene switches with scenes whose load and unload can be told to fail.
 * A switch unloads the current scene, which schedules its objects for deletion, and then loads the
 * next one; the old objects go in the following world update. The tests check this through the
 * world's lists, a journal of probe events and the log file. One test switches inside a running
 * frame, and the last group follows the music tied to leaving a scene.
 */
#include "engine/core/Scene.hpp"
#include "engine/core/EngineConstants.hpp"
#include "engine/core/FrameClock.hpp"
#include "engine/core/GameManager.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/events/EventKeyboard.hpp"
#include "engine/events/EventStep.hpp"
#include "engine/resources/AudioBackend.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "engine/world/WorldManager.hpp"

#include "support/Probe.hpp"
#include "support/ScratchDirectory.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Audio/SoundSource.hpp>
#include <SFML/Config.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using zp::GameManager;
using zp::WorldManager;
using zp::test::Journal;
using zp::test::Probe;
using Lines = std::vector<std::string>;

// A scene of a few probes whose load and unload can be made to fail.
class TestScene final : public zp::Scene {
public:
    TestScene(Journal& sink, const std::string& sceneName, int count = 2)
        : Scene(sceneName), journal(sink), objectCount(count)
    {
    }

    // Attempts are counted before a scripted failure, so failed loads show up too. A failed load
    // creates neither a list nor objects.
    int load() override
    {
        ++loads;
        if (loadResult != 0)
            return loadResult;
        // Needed for each load, because a successful unload leaves getObjects() null.
        createObjectList();
        for (int i = 0; i < objectCount; ++i)
            addObject(new Probe(journal, getName() + std::to_string(i)));
        return 0;
    }

    // A scripted failure returns before releaseObjects, so the scene keeps its list and nothing is
    // scheduled for deletion.
    int unload() override
    {
        ++unloads;
        if (unloadResult != 0)
            return unloadResult;
        releaseObjects();
        return 0;
    }

    // Returns a copy, so a test can keep the pointers after the scene drops or changes its list.
    // No list gives an empty vector.
    std::vector<zp::Object*> objectsNow()
    {
        if (getObjects() == nullptr)
            return {};
        return std::vector<zp::Object*>(getObjects()->begin(), getObjects()->end());
    }

    Journal& journal;
    int objectCount;
    // Any non-zero value counts as failure; switchToScene returns -1 whichever value it was.
    int loadResult = 0;
    int unloadResult = 0;
    int loads = 0;
    int unloads = 0;
};

class SceneSwitchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zp::detail::prepareAudioBackend(); // switching asks the resource manager, which holds audio objects
        // A fixed time makes the error lines comparable as whole strings.
        log.setTimeSource([] { return zp::TimeOfDay{10, 0, 0, 0}; });
        log.startUp();
        world.startUp();
    }
    // The world goes down first, while the log is still open and the journal its probes refer to
    // still exists.
    void TearDown() override
    {
        world.shutDown();
        log.shutDown();
    }

    Lines logLines() const { return zp::test::readLines("zephrin.log"); }

    zp::test::ScratchDirectory scratch;
    zp::LogManager& log = zp::LogManager::instance();
    WorldManager& world = WorldManager::instance();
    GameManager& game = GameManager::instance();
    // Declared before the scenes, which take a reference to it when they are constructed.
    Journal journal;
    TestScene menu{journal, "Menu"};
    TestScene levels{journal, ""};
    TestScene broken{journal, "Broken"};
};

TEST_F(SceneSwitchTest, FirstSwitchOnlyLoads)
{
    EXPECT_EQ(game.getCurrentScene(), nullptr);
    EXPECT_EQ(game.switchToScene(menu), 0);

    EXPECT_EQ(game.getCurrentScene(), &menu);
    EXPECT_EQ(menu.loads, 1);
    EXPECT_EQ(menu.unloads, 0);
    const std::vector<zp::Object*> objects = menu.objectsNow();
    ASSERT_EQ(objects.size(), 2u);
    // Both probes are in the world as soon as the switch returns, without an update in between.
    EXPECT_EQ(world.getUpdates().getCount(), 2);
    EXPECT_TRUE(world.getDeletions().isEmpty());
    // A successful switch logs nothing; the log stays empty except for failures.
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SceneSwitchTest, SwitchingSchedulesTheOldObjectsAndLoadsTheNewScene)
{
    game.switchToScene(menu);
    // Copied before the switch, because the unload drops the scene's list.
    const std::vector<zp::Object*> old = menu.objectsNow();

    EXPECT_EQ(game.switchToScene(levels), 0);

    EXPECT_EQ(game.getCurrentScene(), &levels);
    EXPECT_EQ(menu.unloads, 1);
    EXPECT_EQ(menu.getObjects(), nullptr);
    EXPECT_EQ(levels.loads, 1);
    // The old objects are scheduled in the order in which the scene listed them.
    EXPECT_EQ(std::vector<zp::Object*>(world.getDeletions().begin(), world.getDeletions().end()), old);
    // Scheduled only: they live until the end of the next update.
    EXPECT_EQ(world.getUpdates().getCount(), 4);
    world.update();
    EXPECT_EQ(journal, (Journal{"Menu0 destroyed", "Menu1 destroyed"}));
    EXPECT_EQ(world.getUpdates().getCount(), 2);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SceneSwitchTest, AnObjectDeletedWhileItsSceneIsLoadedLeavesTheScenesList)
{
    game.switchToScene(menu);
    const std::vector<zp::Object*> listed = menu.objectsNow();
    world.scheduleDeletion(listed[0]);
    world.update();
    // The deletion also removed the object from the scene's list. Without that the later unload
    // would schedule a pointer to a destroyed object. Note that listed[0] is not used after the
    // update.
    EXPECT_EQ(menu.objectsNow(), std::vector<zp::Object*>{listed[1]});

    // The unload schedules only what is left, so nothing is deleted twice.
    game.switchToScene(levels);
    world.update();
    EXPECT_EQ(journal, (Journal{"Menu0 destroyed", "Menu1 destroyed"}));
}

TEST_F(SceneSwitchTest, SwitchingToTheCurrentSceneIsRefusedSilently)
{
    game.switchToScene(menu);
    // The result is -1, as for a failure, but neither unload nor load is called and no line is
    // logged.
    EXPECT_EQ(game.switchToScene(menu), -1);

    EXPECT_EQ(menu.loads, 1);
    EXPECT_EQ(menu.unloads, 0);
    EXPECT_EQ(menu.objectsNow().size(), 2u);
    EXPECT_TRUE(world.getDeletions().isEmpty());
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SceneSwitchTest, AFailedUnloadKeepsTheCurrentScene)
{
    game.switchToScene(menu);
    // The unload comes before the load, so when it fails the next scene is never touched.
    menu.unloadResult = 1;

    EXPECT_EQ(game.switchToScene(levels), -1);

    EXPECT_EQ(logLines(), (Lines{"10:00:00.000 | zp::GameManager::switchToScene(): Could not unload scene 'Menu'"}));
    EXPECT_EQ(game.getCurrentScene(), &menu);
    EXPECT_EQ(levels.loads, 0);
    EXPECT_EQ(menu.objectsNow().size(), 2u);
    EXPECT_TRUE(world.getDeletions().isEmpty());
}

TEST_F(SceneSwitchTest, AFailedLoadBringsThePreviousSceneBack)
{
    game.switchToScene(menu);
    const std::vector<zp::Object*> first = menu.objectsNow();
    broken.loadResult = 3;

    // Three steps happen inside this call: Menu unloads, Broken fails to load, and Menu loads
    // again. The result is -1 even though a scene is current afterwards.
    EXPECT_EQ(game.switchToScene(broken), -1);

    EXPECT_EQ(logLines(), (Lines{"10:00:00.000 | zp::GameManager::switchToScene(): Could not load scene 'Broken'"}));
    EXPECT_EQ(game.getCurrentScene(), &menu);
    EXPECT_EQ(broken.loads, 1);
    EXPECT_EQ(menu.loads, 2);
    // The menu was unloaded and loaded again: fresh objects, the first ones on their way out.
    const std::vector<zp::Object*> second = menu.objectsNow();
    ASSERT_EQ(second.size(), 2u);
    for (zp::Object* object : second)
        EXPECT_TRUE(world.getUpdates().contains(object));
    // The objects from the first load remain scheduled, so until the update the world holds both
    // sets.
    EXPECT_EQ(std::vector<zp::Object*>(world.getDeletions().begin(), world.getDeletions().end()), first);
    world.update();
    // Destroying the first set must not disturb the list built by the second load.
    EXPECT_EQ(menu.objectsNow(), second);
    EXPECT_EQ(world.getUpdates().getCount(), 2);
}

TEST_F(SceneSwitchTest, AFailedFirstLoadLeavesNoScene)
{
    broken.loadResult = 1;
    EXPECT_EQ(game.switchToScene(broken), -1);
    // There is no earlier scene to go back to, so the current scene stays null.
    EXPECT_EQ(game.getCurrentScene(), nullptr);
    EXPECT_EQ(logLines(), (Lines{"10:00:00.000 | zp::GameManager::switchToScene(): Could not load scene 'Broken'"}));
}

// A clock that never waits: the loop's timing is checked elsewhere.
class InstantClock : public zp::FrameClock {
public:
    // Time stands still, so the loop measures no work, and the sleep it asks for returns at once.
    std::int64_t nowMicroseconds() override { return 0; }
    void sleepMilliseconds(int) override {}
};

// The old scene's objects live out the frame of the switch but are not drawn in it; the new
// scene's objects missed the key press that caused it but take part in the rest of the frame.
TEST_F(SceneSwitchTest, SwitchDuringAKeyPressTakesEffectWithinTheFrame)
{
    TestScene before{journal, "old", 1};
    TestScene after{journal, "new", 1};
    game.switchToScene(before);
    // The cast holds because TestScene adds nothing but probes.
    Probe* trigger = static_cast<Probe*>(before.objectsNow().front());
    // Switches from inside event delivery, while the world is still handing the same key event to
    // other objects.
    trigger->reaction = [&](Probe&, const zp::Event& event) {
        if (event.isA(zp::kKeyboardEvent))
            GameManager::instance().switchToScene(after);
    };
    // Belongs to no scene, so the switch leaves it in place. Altitude -1 keeps its draws out of
    // the journal.
    Probe* ender = new Probe(journal, "ender");
    ender->setAltitude(-1);
    // Ends the game at the first step, which limits the run to one frame.
    ender->reaction = [](Probe&, const zp::Event& event) {
        if (event.isA(zp::kStepEvent))
            GameManager::instance().setGameOver(true);
    };
    InstantClock clock;
    game.setFrameClock(clock);

    // Sent straight to the world and not recorded as a held key, so the loop adds no keyboard
    // events of its own.
    world.broadcast(zp::EventKeyboard(zp::Key::Space, zp::KeyAction::Pressed));
    game.run();

    EXPECT_EQ(journal, (Journal{"old0 zp::keyboard", "ender zp::keyboard",          // the press
                                "old0 zp::step", "ender zp::step", "new0 zp::step", // the frame
                                "old0 destroyed", "new0 drawn"}));
}

// A silent mono WAV long enough to still be playing when the test stops it.
void writeSilence(const std::string& file)
{
    constexpr unsigned int kSampleRate = 8000;
    // 20 seconds at 8000 samples per second are 160,000 samples.
    const std::vector<std::int16_t> samples(kSampleRate * 20, 0);
    sf::OutputSoundFile out;
#if SFML_VERSION_MAJOR >= 3
    // SFML 3 also wants to know which speaker each channel belongs to; the older call takes the
    // channel count alone.
    ASSERT_TRUE(out.openFromFile(file, kSampleRate, 1, {sf::SoundChannel::Mono}));
#else
    ASSERT_TRUE(out.openFromFile(file, kSampleRate, 1));
#endif
    out.write(samples.data(), samples.size());
}

// Reaches the resource manager through a function and not through a reference member like the
// other singletons, since members are initialised before SetUp has prepared the audio backend.
class SceneMusicTest : public SceneSwitchTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because it prepares the audio backend.
        SceneSwitchTest::SetUp();
        writeSilence("tune.wav");
    }
    // Reached only after the audio backend is prepared.
    static zp::ResourceManager& resources() { return zp::ResourceManager::instance(); }
};

TEST_F(SceneMusicTest, LeavingASceneStopsAndRemovesTheLevelMusic)
{
    // Both entries use the same file, so just the label can decide which one is removed.
    ASSERT_EQ(resources().loadMusic("tune.wav", "levelMusic"), 0);
    ASSERT_EQ(resources().loadMusic("tune.wav", "otherMusic"), 0);
    // The first switch has no scene to leave, so the level music is still registered afterwards.
    game.switchToScene(levels);
    sf::Music& level = resources().findMusic("levelMusic")->sfmlMusic();
    level.play();
    // Without this check, a tune that never started would also pass as stopped below.
    ASSERT_EQ(level.getStatus(), sf::SoundSource::Status::Playing);

    game.switchToScene(menu);

    EXPECT_EQ(level.getStatus(), sf::SoundSource::Status::Stopped);
    EXPECT_EQ(resources().findMusic("levelMusic"), nullptr);
    EXPECT_NE(resources().findMusic("otherMusic"), nullptr);
    // The next level can register its own music under the same label.
    EXPECT_EQ(resources().loadMusic("tune.wav", "levelMusic"), 0);
    EXPECT_NE(resources().findMusic("levelMusic"), nullptr);
}

TEST_F(SceneMusicTest, WithoutLevelMusicNothingIsStoppedOrRemoved)
{
    ASSERT_EQ(resources().loadMusic("tune.wav", "otherMusic"), 0);
    game.switchToScene(menu);
    sf::Music& other = resources().findMusic("otherMusic")->sfmlMusic();
    other.play();
    ASSERT_EQ(other.getStatus(), sf::SoundSource::Status::Playing);

    game.switchToScene(levels);

    // Music under another label plays on across the switch.
    EXPECT_EQ(other.getStatus(), sf::SoundSource::Status::Playing);
    EXPECT_EQ(resources().getMusicCount(), 1);
    // The manager keeps this tune, so the test stops it itself.
    other.stop();
}

TEST_F(SceneMusicTest, FirstSwitchLeavesLevelMusicAlone)
{
    ASSERT_EQ(resources().loadMusic("tune.wav", "levelMusic"), 0);
    game.switchToScene(menu);
    // The clean-up belongs to leaving a scene, so music registered before the first scene survives
    // the switch.
    EXPECT_NE(resources().findMusic("levelMusic"), nullptr);
}

} // namespace
