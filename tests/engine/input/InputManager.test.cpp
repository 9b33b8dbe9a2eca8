#include "engine/input/InputManager.hpp"

#include "engine/core/GameManager.hpp"
#include "engine/display/DisplayManager.hpp"
#include "engine/input/KeyMapping.hpp"
#include "engine/world/WorldManager.hpp"
#include "tests/engine/input/EventRecorder.hpp"
#include "tests/engine/input/TempRunDir.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zp::InputManager;
using zp::Key;
using zp::KeyAction;
using zp::test::EventRecorder;
using zp::test::Received;

std::vector<Key> heldKeys()
{
    const InputManager& input = InputManager::instance();
    std::vector<Key> keys;
    for (int i = 0; i < input.getHeldKeyCount(); ++i)
        keys.push_back(input.getHeldKey(i));
    return keys;
}

// A code outside the engine's keys: enough distinct codes to fill the held list.
Key syntheticKey(int index)
{
    return static_cast<Key>(1000 + index);
}

TEST(InputManager, StartUpRefusesWhileTheDisplayIsNotStarted)
{
    InputManager& input = InputManager::instance();
    input.recordPress(Key::A);

    EXPECT_EQ(-1, input.startUp());

    EXPECT_FALSE(input.isStarted());
    EXPECT_EQ(std::vector<Key>{Key::A}, heldKeys());
    EXPECT_EQ("", input.getType());
}

TEST(InputManager, StartUpAfterTheDisplayEmptiesTheHeldListAndShutDownKeepsIt)
{
    const zp::test::TempRunDir dir;
    ASSERT_EQ(0, zp::DisplayManager::instance().startUp());
    InputManager& input = InputManager::instance();
    input.recordPress(Key::A);

    EXPECT_EQ(0, input.startUp());
    EXPECT_TRUE(input.isStarted());
    EXPECT_TRUE(heldKeys().empty());

    input.recordPress(Key::B);
    input.shutDown();
    EXPECT_FALSE(input.isStarted());
    EXPECT_EQ(std::vector<Key>{Key::B}, heldKeys());
}

struct Change {
    bool press;
    Key key;
};

struct HeldCase {
    const char* name;
    std::vector<Change> changes;
    std::vector<Key> expected;
};

Change press(Key key)
{
    return {true, key};
}
Change release(Key key)
{
    return {false, key};
}

TEST(InputManager, HeldListKeepsPressOrderAndEachKeyOnce)
{
    const Key keypad5 = zp::detail::toKey(sf::Keyboard::Key::Numpad5);
    const Key backspace = zp::detail::toKey(sf::Keyboard::Key::Backspace);
    const std::vector<HeldCase> cases = {
        {"release in the middle", {press(Key::A), press(Key::B), press(Key::C), release(Key::B)}, {Key::A, Key::C}},
        {"release the first", {press(Key::A), press(Key::B), press(Key::C), release(Key::A)}, {Key::B, Key::C}},
        {"release the last", {press(Key::A), press(Key::B), press(Key::C), release(Key::C)}, {Key::A, Key::B}},
        {"pressed twice", {press(Key::A), press(Key::A)}, {Key::A}},
        {"pressed again keeps its place", {press(Key::A), press(Key::B), press(Key::A)}, {Key::A, Key::B}},
        {"release of a key not held", {press(Key::A), release(Key::B)}, {Key::A}},
        {"press after release", {press(Key::A), release(Key::A), press(Key::B), press(Key::A)}, {Key::B, Key::A}},
        {"two unmapped keys held once", {press(Key::A), press(keypad5), press(backspace)}, {Key::A, Key::Undefined}},
        {"either unmapped key releases it", {press(keypad5), press(backspace), release(backspace)}, {}},
        {"second release of an unmapped key",
         {press(keypad5), press(backspace), release(backspace), release(keypad5)},
         {}},
    };
    for (const HeldCase& heldCase : cases) {
        SCOPED_TRACE(heldCase.name);
        InputManager& input = InputManager::instance();
        while (input.getHeldKeyCount() > 0)
            input.recordRelease(input.getHeldKey(0));
        for (const Change& change : heldCase.changes)
            change.press ? input.recordPress(change.key) : input.recordRelease(change.key);
        EXPECT_EQ(heldCase.expected, heldKeys());
    }
}

TEST(InputManager, HeldListStopsAtNinetyNineKeys)
{
    InputManager& input = InputManager::instance();
    for (int i = 0; i < 99; ++i)
        input.recordPress(syntheticKey(i));
    ASSERT_EQ(99, input.getHeldKeyCount());

    input.recordPress(syntheticKey(99));
    EXPECT_EQ(99, input.getHeldKeyCount());
    EXPECT_EQ(syntheticKey(98), input.getHeldKey(98));

    // Its release finds nothing to remove.
    input.recordRelease(syntheticKey(99));
    EXPECT_EQ(99, input.getHeldKeyCount());

    // A freed place takes the next press, at the end.
    input.recordRelease(syntheticKey(0));
    EXPECT_EQ(98, input.getHeldKeyCount());
    EXPECT_EQ(syntheticKey(1), input.getHeldKey(0));
    input.recordPress(syntheticKey(99));
    EXPECT_EQ(99, input.getHeldKeyCount());
    EXPECT_EQ(syntheticKey(99), input.getHeldKey(98));
}

// Without a window the frame has no input to poll, but the held list still yields one Held
// event per entry, in list order, before the step event.
TEST(InputManager, NextFrameSendsHeldForEachHeldKeyInOrderBeforeTheStep)
{
    InputManager& input = InputManager::instance();
    input.recordPress(Key::A);
    input.recordPress(Key::B);
    input.recordPress(Key::C);
    input.recordRelease(Key::B);
    auto* recorder = new EventRecorder;
    recorder->onStep = [](int) { zp::GameManager::instance().setGameOver(true); };

    zp::GameManager::instance().run();

    const std::vector<Received>& received = recorder->received;
    ASSERT_EQ(3u, received.size());
    EXPECT_TRUE(received[0].isKey(Key::A, KeyAction::Held));
    EXPECT_TRUE(received[1].isKey(Key::C, KeyAction::Held));
    EXPECT_TRUE(received[2].isStep());
    EXPECT_EQ(0, received[2].stepCount);
    EXPECT_EQ((std::vector<Key>{Key::A, Key::C}), heldKeys());
}

TEST(InputManager, ReleasingTheHeldKeysSendsAReleaseForEachInOrderAndEmptiesTheList)
{
    InputManager& input = InputManager::instance();
    input.recordPress(Key::E);
    input.recordPress(Key::J);
    input.recordPress(Key::Space);
    auto* recorder = new EventRecorder;

    input.releaseHeldKeys();

    const std::vector<Received>& received = recorder->received;
    ASSERT_EQ(3u, received.size());
    EXPECT_TRUE(received[0].isKey(Key::E, KeyAction::Released));
    EXPECT_TRUE(received[1].isKey(Key::J, KeyAction::Released));
    EXPECT_TRUE(received[2].isKey(Key::Space, KeyAction::Released));
    EXPECT_TRUE(heldKeys().empty());

    input.releaseHeldKeys(); // nothing held: nothing sent
    EXPECT_EQ(3u, received.size());
}

} // namespace
