/*
 * Exercises the manager's tables of sprites, sounds and music: loading under a label, finding,
 * removing, filling up, shutting down and starting again. The tables belong to one process-wide
 * instance, which the fixture starts anew before each test that uses it, so counts can be checked
 * from zero. Test files differ in width or duration, which shows which file an entry really holds.
 * Pointers kept from earlier lookups show whether an entry stayed in place or its slot was reused.
 * The log is compared in full where a call must fail, or must stay silent.
 */
#include "engine/resources/ResourceManager.hpp"

#include "engine/display/Sprite.hpp"
#include "engine/resources/Music.hpp"
#include "engine/resources/Sound.hpp"
#include "tests/engine/resources/ResourceFixture.hpp"

#include <SFML/Config.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace zp::test {
namespace {

using Status = sf::SoundSource::Status;

// A sprite with a single frame. The second line is the width: the same layout with 2 there and
// "22" as its picture is two wide in FindReturnsFirstExactMatch.
const std::string kDot = "1\n1\n1\n1\nred\n.\n";

// Uses no fixture, because the first call to instance() is itself what is tested.
TEST(ResourceManagerAudioBackend, NoPlaybackDeviceSelectsOpenAlNullDevice)
{
#if SFML_VERSION_MAJOR >= 3
    GTEST_SKIP() << "SFML 3 falls back to silence by itself; no driver is chosen";
#else
    // Must be read before instance(): afterwards, a value the manager set could not be told from
    // one the user chose.
    if (std::getenv("ALSOFT_DRIVERS") != nullptr)
        GTEST_SKIP() << "the environment already chose an OpenAL driver";
    if (std::filesystem::exists("/dev/snd") || std::getenv("PULSE_SERVER") != nullptr)
        GTEST_SKIP() << "this machine may have a playback device";
    // Called for its side effect: creating the manager sets the variable that is read next.
    ResourceManager::instance();
    const char* driver = std::getenv("ALSOFT_DRIVERS");
    ASSERT_NE(driver, nullptr);
    EXPECT_STREQ(driver, "null");
#endif
}

class ResourceManagerTest : public ResourceFixture {
protected:
    // Bound while the test object is built, so the instance already exists when SetUp calls
    // startUp on it.
    ResourceManager& resources = ResourceManager::instance();
};

TEST_F(ResourceManagerTest, LoadersResolveBackslashSeparatedNames)
{
    writeFile("sprites/menu/dot.txt", kDot);
    writeTone("sounds/tick.wav", 50);
    writeTone("sounds/music/tune.ogg", 200);

    EXPECT_EQ(resources.loadSprite("sprites\\menu\\dot.txt", "dot"), 0);
    EXPECT_EQ(resources.loadSound("sounds\\tick.wav", "tick"), 0);
    EXPECT_EQ(resources.loadMusic("sounds\\music\\tune.ogg", "tune"), 0);

    EXPECT_NE(resources.findSprite("dot"), nullptr);
    EXPECT_NE(resources.findSound("tick"), nullptr);
    ASSERT_NE(resources.findMusic("tune"), nullptr);
    // The length shows that the nested path led to the right file, which a non-null entry alone
    // would not.
    EXPECT_EQ(resources.findMusic("tune")->sfmlMusic().getDuration().asMilliseconds(), 200);
}

TEST_F(ResourceManagerTest, FindReturnsFirstExactMatch)
{
    writeFile("sprites/one.txt", "1\n1\n1\n1\nred\n1\n");
    writeFile("sprites/two.txt", "1\n2\n1\n1\nred\n22\n");
    writeTone("sounds/short.wav", 100);
    writeTone("sounds/long.wav", 200);
    // Both loads under "hand" succeed, so labels need not be unique. Lookup then has to settle on
    // the entry loaded first, told by width 1 against 2 and by 100 ms against 200.
    ASSERT_EQ(resources.loadSprite("sprites\\one.txt", "hand"), 0);
    ASSERT_EQ(resources.loadSprite("sprites\\two.txt", "hand"), 0);
    ASSERT_EQ(resources.loadSprite("sprites\\two.txt", "hand_left"), 0);
    ASSERT_EQ(resources.loadSound("sounds\\short.wav", "click"), 0);
    ASSERT_EQ(resources.loadSound("sounds\\long.wav", "click"), 0);
    ASSERT_EQ(resources.loadMusic("sounds\\short.wav", "tune"), 0);
    ASSERT_EQ(resources.loadMusic("sounds\\long.wav", "tune"), 0);

    ASSERT_NE(resources.findSprite("hand"), nullptr);
    EXPECT_EQ(resources.findSprite("hand")->getWidth(), 1);
    // "hand_left" begins with "hand", so this fails if lookup stops comparing at the shorter
    // label's end.
    EXPECT_EQ(resources.findSprite("hand_left")->getWidth(), 2);
    ASSERT_NE(resources.findSound("click"), nullptr);
    EXPECT_EQ(durationMs(*resources.findSound("click")->sfmlSound()), 100);
    ASSERT_NE(resources.findMusic("tune"), nullptr);
    EXPECT_EQ(resources.findMusic("tune")->sfmlMusic().getDuration().asMilliseconds(), 100);

    // Wrong case, a missing last letter, a trailing space and an empty label must all miss.
    for (const char* near : {"Hand", "han", "hand ", ""})
        EXPECT_EQ(resources.findSprite(near), nullptr) << '"' << near << '"';
    EXPECT_EQ(resources.findSound("Click"), nullptr);
    EXPECT_EQ(resources.findMusic("tun"), nullptr);
}

TEST_F(ResourceManagerTest, ShutDownDropsSpritesButKeepsSoundsAndMusic)
{
    writeFile("sprites/dot.txt", kDot);
    writeTone("sounds/tick.wav", 50);
    ASSERT_EQ(resources.loadSprite("sprites\\dot.txt", "dot"), 0);
    ASSERT_EQ(resources.loadSound("sounds\\tick.wav", "menu_change_selection"), 0);
    ASSERT_EQ(resources.loadMusic("sounds\\tick.wav", "levelMusic"), 0);

    // Called here by the test, since the fixture's TearDown shuts down only the log.
    resources.shutDown();

    EXPECT_FALSE(resources.isStarted());
    EXPECT_EQ(resources.getSpriteCount(), 0);
    EXPECT_EQ(resources.findSprite("dot"), nullptr);
    // Sounds and music outlive the shutdown, unlike the sprite, so code that still looks them up
    // afterwards finds them.
    EXPECT_NE(resources.findSound("menu_change_selection"), nullptr);
    EXPECT_NE(resources.findMusic("levelMusic"), nullptr);

    ASSERT_EQ(resources.startUp(), 0);
    EXPECT_EQ(resources.loadSprite("sprites\\dot.txt", "again"), 0);
    // One and not two: the sprite loaded before the shutdown does not come back with the restart.
    EXPECT_EQ(resources.getSpriteCount(), 1);
}

TEST_F(ResourceManagerTest, ASecondStartUpKeepsHeldSpritesValidUntilShutDown)
{
    writeFile("sprites/dot.txt", kDot);
    ASSERT_EQ(resources.loadSprite("sprites\\dot.txt", "dot"), 0);
    // Kept across the restart on purpose, as an object that holds on to a sprite would do.
    const Sprite* held = resources.findSprite("dot");
    ASSERT_NE(held, nullptr);

    // startUp without a shutDown before it empties the table but must not destroy the sprites, or
    // the held pointer would dangle.
    ASSERT_EQ(resources.startUp(), 0);
    EXPECT_EQ(resources.getSpriteCount(), 0);
    EXPECT_EQ(resources.findSprite("dot"), nullptr);
    // The new sprite takes the table slot the held one had.
    ASSERT_EQ(resources.loadSprite("sprites\\dot.txt", "other"), 0);

    // Reads through the old pointer: had the new sprite been built in the old one's memory, the
    // label would now be "other".
    EXPECT_EQ(held->getLabel(), "dot");
    EXPECT_EQ(held->getFrameCount(), 1);
    EXPECT_NE(resources.findSprite("other"), held);
}

TEST_F(ResourceManagerTest, FiftyFirstSoundIsRefused)
{
    writeTone("sounds/tick.wav", 20);
    // Fills the table with tick0 up to tick49. The literal labels below assume a limit of 50, so
    // they must change together with kMaxSounds.
    for (int i = 0; i < ResourceManager::kMaxSounds; ++i)
        ASSERT_EQ(resources.loadSound("sounds\\tick.wav", "tick" + std::to_string(i)), 0) << i;

    EXPECT_EQ(resources.loadSound("sounds\\tick.wav", "tick50"), -1);

    // A single line, without one from Sound: the full table is noticed before the file is tried.
    EXPECT_EQ(logMessages(), std::vector<std::string>{"zp::ResourceManager::loadSound(): Error: Sound Array Full"});
    EXPECT_EQ(resources.getSoundCount(), ResourceManager::kMaxSounds);
    EXPECT_EQ(resources.findSound("tick50"), nullptr);
    EXPECT_NE(resources.findSound("tick49"), nullptr);
}

// The music table has its own limit and its own message, so it is filled separately. "tune50"
// again assumes a limit of 50.
TEST_F(ResourceManagerTest, FiftyFirstMusicIsRefused)
{
    writeTone("sounds/tune.wav", 20);
    for (int i = 0; i < ResourceManager::kMaxMusic; ++i)
        ASSERT_EQ(resources.loadMusic("sounds\\tune.wav", "tune" + std::to_string(i)), 0) << i;

    EXPECT_EQ(resources.loadMusic("sounds\\tune.wav", "tune50"), -1);

    EXPECT_EQ(logMessages(), std::vector<std::string>{"zp::ResourceManager::loadMusic(): Error: Music Array Full"});
    EXPECT_EQ(resources.getMusicCount(), ResourceManager::kMaxMusic);
    EXPECT_EQ(resources.findMusic("tune50"), nullptr);
}

TEST_F(ResourceManagerTest, MissingSoundLogsTwoLinesAndLeavesItsSlotFree)
{
    writeTone("sounds/tick.wav", 50);

    EXPECT_EQ(resources.loadSound("sounds\\absent.wav", "absent"), -1);

    EXPECT_EQ(logMessages(), (std::vector<std::string>{
                                 "zp::Sound::loadSound(): Error: Could not open file 'sounds\\absent.wav'",
                                 "zp::ResourceManager::loadSound(): Unable to load from file",
                             }));
    // The failed load must not use up a slot, or repeated failures would fill the table with
    // entries nobody can find.
    EXPECT_EQ(resources.getSoundCount(), 0);
    EXPECT_EQ(resources.findSound("absent"), nullptr);
    EXPECT_EQ(resources.loadSound("sounds\\tick.wav", "tick"), 0);
    EXPECT_EQ(resources.getSoundCount(), 1);
    ASSERT_NE(resources.findSound("tick"), nullptr);
    // The entry must also carry a playable SFML sound, not just a label.
    EXPECT_NE(resources.findSound("tick")->sfmlSound(), nullptr);
}

TEST_F(ResourceManagerTest, MissingMusicLogsTwoLinesAndLeavesItsSlotFree)
{
    writeTone("sounds/tune.wav", 50);

    EXPECT_EQ(resources.loadMusic("sounds\\absent.ogg", "levelMusic"), -1);

    EXPECT_EQ(logMessages(), (std::vector<std::string>{
                                 "zp::Music::loadMusic(): Error: Could not open file 'sounds\\absent.ogg'",
                                 "zp::ResourceManager::loadMusic(): Unable to load from file",
                             }));
    // As with sounds, the count stays at zero, and the same label can be used for the next load.
    EXPECT_EQ(resources.getMusicCount(), 0);
    EXPECT_EQ(resources.findMusic("levelMusic"), nullptr);
    EXPECT_EQ(resources.loadMusic("sounds\\tune.wav", "levelMusic"), 0);
    EXPECT_EQ(resources.getMusicCount(), 1);
}

TEST_F(ResourceManagerTest, NoLevelMusicBeforeAnyLevel)
{
    EXPECT_EQ(resources.findMusic("levelMusic"), nullptr);
    // When several tests share a process, this also relies on startUp in SetUp having dropped the
    // music of earlier tests.
    EXPECT_EQ(resources.getMusicCount(), 0);
    EXPECT_TRUE(logMessages().empty());
}

TEST_F(ResourceManagerTest, RemovingAbsentMusicChangesNothing)
{
    writeTone("sounds/tune.wav", 100);
    ASSERT_EQ(resources.loadMusic("sounds\\tune.wav", "tune"), 0);
    Music* const tune = resources.findMusic("tune");

    EXPECT_EQ(resources.removeMusic("levelMusic"), -1);
    // Removal compares labels as strictly as lookup does, so "Tune" does not match "tune".
    EXPECT_EQ(resources.removeMusic("Tune"), -1);

    EXPECT_EQ(resources.getMusicCount(), 1);
    EXPECT_EQ(resources.findMusic("tune"), tune);
    // Removing what is not there is reported by the return value alone and logs nothing.
    EXPECT_TRUE(logMessages().empty());
}

// Three pieces of different lengths: each entry's duration tells which file it streams.
TEST_F(ResourceManagerTest, RemovingFirstMusicKeepsLaterOnesPlayingTheirOwn)
{
    writeTone("sounds/first.wav", 1000);
    writeTone("sounds/second.wav", 4000);
    writeTone("sounds/third.ogg", 5000);
    ASSERT_EQ(resources.loadMusic("sounds\\first.wav", "first"), 0);
    ASSERT_EQ(resources.loadMusic("sounds\\second.wav", "second"), 0);
    ASSERT_EQ(resources.loadMusic("sounds\\third.ogg", "third"), 0);
    // Taken before the removal, so that the later checks can compare addresses.
    Music* const first = resources.findMusic("first");
    Music* const second = resources.findMusic("second");
    Music* const third = resources.findMusic("third");
    // These two play while the entry before them is removed. At 4 and 5 seconds they are long
    // enough to be still playing when their status is checked.
    second->playOnce();
    third->playOnce();

    EXPECT_EQ(resources.removeMusic("first"), 0);

    EXPECT_EQ(resources.getMusicCount(), 2);
    EXPECT_EQ(resources.findMusic("first"), nullptr);
    // The same objects, not copies: a playing sf::Music cannot move.
    ASSERT_EQ(resources.findMusic("second"), second);
    ASSERT_EQ(resources.findMusic("third"), third);
    EXPECT_EQ(second->getLabel(), "second");
    EXPECT_EQ(second->sfmlMusic().getDuration().asMilliseconds(), 4000);
    EXPECT_EQ(second->sfmlMusic().getStatus(), Status::Playing);
    EXPECT_EQ(third->getLabel(), "third");
    EXPECT_EQ(third->sfmlMusic().getDuration().asMilliseconds(), 5000);
    EXPECT_EQ(third->sfmlMusic().getStatus(), Status::Playing);

    // The freed slot is the one the next load opens its file in.
    writeTone("sounds/fourth.wav", 300);
    ASSERT_EQ(resources.loadMusic("sounds\\fourth.wav", "fourth"), 0);
    // The old pointer serves only as an address here: the fourth piece must sit exactly where the
    // first one was.
    EXPECT_EQ(resources.findMusic("fourth"), first);
    EXPECT_EQ(resources.getMusicCount(), 3);
    // Filling the gap must not shift the entries that were playing.
    EXPECT_EQ(resources.findMusic("second"), second);
    EXPECT_EQ(resources.findMusic("third"), third);
}

TEST_F(ResourceManagerTest, RemoveTakesOnlyFirstOfTwoEntriesWithOneLabel)
{
    // Three lengths tell the entries apart: 700 ms for the menu, 200 for the older level piece and
    // 400 for the newer.
    writeTone("sounds/menu.wav", 700);
    writeTone("sounds/old.wav", 200);
    writeTone("sounds/new.wav", 400);
    ASSERT_EQ(resources.loadMusic("sounds\\menu.wav", "menu"), 0);
    ASSERT_EQ(resources.loadMusic("sounds\\old.wav", "levelMusic"), 0);
    ASSERT_EQ(resources.loadMusic("sounds\\new.wav", "levelMusic"), 0);

    EXPECT_EQ(resources.removeMusic("levelMusic"), 0);

    EXPECT_EQ(resources.getMusicCount(), 2);
    ASSERT_NE(resources.findMusic("levelMusic"), nullptr);
    // 400 ms shows that the older entry went. With 200 here, the removal would have taken the
    // wrong one.
    EXPECT_EQ(resources.findMusic("levelMusic")->sfmlMusic().getDuration().asMilliseconds(), 400);
    ASSERT_NE(resources.findMusic("menu"), nullptr);
    EXPECT_EQ(resources.findMusic("menu")->sfmlMusic().getDuration().asMilliseconds(), 700);
}

// What a level start and a scene switch do, twice: the second level's music reuses the slot.
TEST_F(ResourceManagerTest, NextLevelMusicReusesTheFreedSlot)
{
    writeTone("sounds/level1.ogg", 2000);
    writeTone("sounds/level2.wav", 3000);
    ASSERT_EQ(resources.loadMusic("sounds\\level1.ogg", "levelMusic"), 0);
    Music* const slot = resources.findMusic("levelMusic");
    slot->playOnce();
    EXPECT_EQ(slot->sfmlMusic().getStatus(), Status::Playing);
    // Stopped before the removal, the order a scene switch follows.
    slot->stop();
    ASSERT_EQ(resources.removeMusic("levelMusic"), 0);
    // Zero, so the next load starts from an empty table and should land in the same slot.
    EXPECT_EQ(resources.getMusicCount(), 0);
    EXPECT_EQ(resources.findMusic("levelMusic"), nullptr);

    ASSERT_EQ(resources.loadMusic("sounds\\level2.wav", "levelMusic"), 0);
    Music* const next = resources.findMusic("levelMusic");
    EXPECT_EQ(next, slot);
    EXPECT_EQ(resources.getMusicCount(), 1);
    // The slot must stream the new file: 3000 ms, not the 2000 of the first level.
    EXPECT_EQ(next->sfmlMusic().getDuration().asMilliseconds(), 3000);
    // No playing state may carry over from the slot's former use; the music starts only when
    // playOnce is called.
    EXPECT_EQ(next->sfmlMusic().getStatus(), Status::Stopped);
    next->playOnce();
    EXPECT_EQ(next->sfmlMusic().getStatus(), Status::Playing);
    EXPECT_TRUE(logMessages().empty());
}

} // namespace
} // namespace zp::test
