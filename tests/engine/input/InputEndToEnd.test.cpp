// The engine's real window under a real X server, driven by xdotool: what the objects receive.
#include "engine/core/GameManager.hpp"
#include "engine/display/DisplayManager.hpp"
#include "engine/input/InputManager.hpp"
#include "tests/engine/input/EventRecorder.hpp"
#include "tests/engine/input/TempRunDir.hpp"

#include <SFML/Config.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace xserver {
// Xlib's macros (None, Bool, Status...) clash with the engine's names, so the few X calls
// the tests need live at the end of this file, behind these declarations.

// Starts an Xvfb of our own and points DISPLAY at it; empty on failure. A server of its own
// keeps other tests' windows from taking the pointer or the focus. It ends with this process.
// With autorepeat, a held key repeats after 150 ms, every 30 ms; without, never.
std::string startPrivateServer(bool autorepeat);
// Polls until the window is viewable with its top-left corner at (x, y) on the screen, at most timeoutMs.
bool waitUntilShownAt(unsigned long window, int x, int y, int timeoutMs);
// What a window manager sends for the title bar's close button: WM_DELETE_WINDOW.
bool requestClose(unsigned long window);
} // namespace xserver

namespace {

using zp::GameManager;
using zp::InputManager;
using zp::Key;
using zp::KeyAction;
using zp::MouseAction;
using zp::MouseButton;
using zp::Vector;
using zp::test::EventRecorder;
using zp::test::Received;
using zp::test::TempRunDir;

// How long a step of a script may wait for its events: generous, as the X server may be slow.
constexpr int kStepTimeoutFrames = 200;
constexpr int kMapTimeoutMs = 10000;

const std::vector<std::string> kStartUpLines = {
    "zp::GameManager::startUp(): Started Log Manager",   "zp::GameManager::startUp(): Started Display Manager",
    "zp::GameManager::startUp(): Started Input Manager", "zp::GameManager::startUp(): Started Resource Manager",
    "zp::GameManager::startUp(): Started World Manager",
};

unsigned long windowId()
{
    sf::RenderWindow* window = zp::DisplayManager::instance().renderWindow();
    if (window == nullptr)
        return 0;
#if SFML_VERSION_MAJOR >= 3
    return static_cast<unsigned long>(window->getNativeHandle());
#else
    return static_cast<unsigned long>(window->getSystemHandle());
#endif
}

// Runs one xdotool command line; 0 when it succeeded. A stuck X server cannot hang the test.
int xdotool(const std::string& arguments)
{
    const std::string command = "timeout 10 xdotool " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str());
}

// Without a window manager SFML's own placement stands, and SFML 3 puts the window partly off
// the screen, out of the pointer's reach. Moved to the corner, every pixel can be pointed at.
// Then it gets the keyboard focus.
bool showAndFocus(unsigned long window)
{
    const std::string id = std::to_string(window);
    return window != 0 && xdotool("windowmove " + id + " 0 0") == 0 &&
           xserver::waitUntilShownAt(window, 0, 0, kMapTimeoutMs) && xdotool("windowfocus --sync " + id) == 0;
}

std::string windowArgument()
{
    return std::to_string(windowId());
}

// A sequence of actions, each sent from a step event and followed by frames until its
// condition holds. The game loop, and every engine call, stays on the main thread.
class Script {
public:
    struct Step {
        std::string name;
        std::function<void()> act;
        std::function<bool()> done;
    };

    void add(std::string name, std::function<void()> act, std::function<bool()> done)
    {
        steps.push_back({std::move(name), std::move(act), std::move(done)});
    }

    void onStep(int frame)
    {
        while (current < steps.size()) {
            Step& step = steps[current];
            if (!acted) {
                acted = true;
                actedFrame = frame;
                step.act();
                return; // let a frame pass so that the X server's events can arrive
            }
            if (step.done()) {
                ++current;
                acted = false;
                continue;
            }
            if (frame - actedFrame > kStepTimeoutFrames) {
                timedOut = step.name;
                GameManager::instance().setGameOver(true);
            }
            return;
        }
        GameManager::instance().setGameOver(true);
    }

    const std::string& timedOutStep() const { return timedOut; }

private:
    std::vector<Step> steps;
    std::size_t current = 0;
    bool acted = false;
    int actedFrame = 0;
    std::string timedOut;
};

int countKey(const std::vector<Received>& received, Key key, KeyAction action)
{
    int count = 0;
    for (const Received& entry : received)
        count += entry.isKey(key, action) ? 1 : 0;
    return count;
}

// The first entry matching, or nullptr.
const Received* findKey(const std::vector<Received>& received, Key key, KeyAction action)
{
    for (const Received& entry : received)
        if (entry.isKey(key, action))
            return &entry;
    return nullptr;
}

// The keyboard events that arrived in one frame, in order.
std::vector<Received> keysInFrame(const std::vector<Received>& received, int frame)
{
    std::vector<Received> result;
    for (const Received& entry : received)
        if (entry.frame == frame && entry.type == zp::kKeyboardEvent)
            result.push_back(entry);
    return result;
}

std::vector<Received> mouseEvents(const std::vector<Received>& received)
{
    std::vector<Received> result;
    for (const Received& entry : received)
        if (entry.isMouse())
            result.push_back(entry);
    return result;
}

std::vector<Key> heldKeys()
{
    const InputManager& input = InputManager::instance();
    std::vector<Key> keys;
    for (int i = 0; i < input.getHeldKeyCount(); ++i)
        keys.push_back(input.getHeldKey(i));
    return keys;
}

enum class Autorepeat { Off, On };

// One server per process, and every test case runs in a process of its own.
const std::string& privateDisplay(Autorepeat autorepeat = Autorepeat::Off)
{
    static const std::string display = xserver::startPrivateServer(autorepeat == Autorepeat::On);
    return display;
}

// Starts the engine in a fresh directory on a private X server, with its window focused and
// one recording object in the world. The server repeats held keys only where a test is about
// key repeat: SFML filters the server's repeats, but now and then takes one for a release and
// a new press (when the two arrive in different reads), which other tests need not suffer.
class InputEndToEnd : public ::testing::Test {
protected:
    explicit InputEndToEnd(Autorepeat repeat = Autorepeat::Off, TempRunDir::Font font = TempRunDir::Font::Copied)
        : autorepeat(repeat), dir(font)
    {
    }

    void SetUp() override
    {
        ASSERT_FALSE(privateDisplay(autorepeat).empty()) << "Xvfb did not start";
        GameManager::instance().startUp();
        ASSERT_TRUE(showAndFocus(windowId()));
        recorder = new EventRecorder;
        recorder->onStep = [this](int frame) { script.onStep(frame); };
    }

    // Runs the loop until the script is done, or until the window closes; a step that timed out fails the test.
    void runScript()
    {
        GameManager::instance().run();
        EXPECT_EQ("", script.timedOutStep());
    }

    const std::vector<Received>& received() const { return recorder->received; }

    std::function<bool()> until(Key key, KeyAction action, int count = 1) const
    {
        return [this, key, action, count] { return countKey(received(), key, action) >= count; };
    }

    std::function<void()> send(const std::string& arguments) const
    {
        return [arguments] { EXPECT_EQ(0, xdotool(arguments)) << arguments; };
    }

    std::function<bool()> untilMouse(MouseAction action, int count) const
    {
        return [this, action, count] {
            int seen = 0;
            for (const Received& entry : received())
                seen += entry.isMouse() && entry.mouseAction == action ? 1 : 0;
            return seen >= count;
        };
    }

    static std::function<bool()> never()
    {
        return [] { return false; };
    }

    Autorepeat autorepeat;
    TempRunDir dir;
    EventRecorder* recorder = nullptr; // owned by the world
    Script script;
};

TEST_F(InputEndToEnd, StartUpLogsEachManagerInOrder)
{
    EXPECT_TRUE(zp::DisplayManager::instance().isStarted());
    EXPECT_TRUE(InputManager::instance().isStarted());
    EXPECT_EQ(kStartUpLines, dir.logMessages());
}

TEST_F(InputEndToEnd, HeldKeyGivesOnePressHeldEveryFrameFromThePressAndOneRelease)
{
    constexpr int kHeldFrames = 10;
    // The list changes only once the press or release has been delivered.
    std::vector<Key> heldDuringPress{Key::Undefined};
    std::vector<Key> heldDuringRelease;
    recorder->onReceive = [&](const Received& entry) {
        if (entry.isKey(Key::A, KeyAction::Pressed))
            heldDuringPress = heldKeys();
        if (entry.isKey(Key::A, KeyAction::Released))
            heldDuringRelease = heldKeys();
    };
    script.add("press A", send("keydown a"), until(Key::A, KeyAction::Held, kHeldFrames));
    script.add("release A", send("keyup a"), until(Key::A, KeyAction::Released));
    runScript();

    EXPECT_EQ(1, countKey(received(), Key::A, KeyAction::Pressed));
    EXPECT_EQ(1, countKey(received(), Key::A, KeyAction::Released));
    const Received* pressed = findKey(received(), Key::A, KeyAction::Pressed);
    const Received* released = findKey(received(), Key::A, KeyAction::Released);
    ASSERT_NE(nullptr, pressed);
    ASSERT_NE(nullptr, released);
    // Held once in every frame from the press up to the one before the release.
    for (int frame = pressed->frame; frame <= released->frame; ++frame) {
        SCOPED_TRACE(frame);
        const std::vector<Received> keys = keysInFrame(received(), frame);
        const int held = countKey(keys, Key::A, KeyAction::Held);
        EXPECT_EQ(frame < released->frame ? 1 : 0, held);
    }
    const std::vector<Received> pressFrame = keysInFrame(received(), pressed->frame);
    ASSERT_EQ(2u, pressFrame.size());
    EXPECT_TRUE(pressFrame[0].isKey(Key::A, KeyAction::Pressed));
    EXPECT_TRUE(pressFrame[1].isKey(Key::A, KeyAction::Held));
    EXPECT_TRUE(heldDuringPress.empty());
    EXPECT_EQ(std::vector<Key>{Key::A}, heldDuringRelease);
    EXPECT_TRUE(heldKeys().empty());
}

// The A key's presses and releases, in order: 'v' for a press, '^' for a release.
std::string pressesAndReleasesOfA(const std::vector<Received>& received)
{
    std::string changes;
    for (const Received& entry : received) {
        if (entry.isKey(Key::A, KeyAction::Pressed))
            changes += 'v';
        if (entry.isKey(Key::A, KeyAction::Released))
            changes += '^';
    }
    return changes;
}

// A held key repeats as a press without a release ("vv"); SFML's rare misreading of a
// repeat shows as a release and a press ("v^v^") and is no repeat.
bool hasRepeatedPress(const std::string& changes)
{
    return changes.find("vv") != std::string::npos;
}

class InputEndToEndWithAutorepeat : public InputEndToEnd {
protected:
    InputEndToEndWithAutorepeat() : InputEndToEnd(Autorepeat::On) {}
    // Holding A this many frames (about 1 s) gives about 30 repeats when repeat is on.
    static constexpr int kHeldFrames = 30;
};

TEST_F(InputEndToEndWithAutorepeat, KeyRepeatIsOffSoAHeldKeyIsNotPressedAgain)
{
    script.add("hold A", send("keydown a"), until(Key::A, KeyAction::Held, kHeldFrames));
    script.add("release A", send("keyup a"), until(Key::A, KeyAction::Released));
    runScript();

    const std::string changes = pressesAndReleasesOfA(received());
    EXPECT_FALSE(hasRepeatedPress(changes)) << changes;
    EXPECT_EQ('^', changes.back()) << changes;
    EXPECT_TRUE(heldKeys().empty());
}

// InputManager::shutDown switches auto-repeat back on: the repeated presses are delivered,
// but the key is recorded once and so held once per frame.
TEST_F(InputEndToEndWithAutorepeat, RepeatedPressesOfAHeldKeyAreRecordedOnce)
{
    InputManager::instance().shutDown();
    int repeatsWhileHeld = 0;
    recorder->onReceive = [&](const Received& entry) {
        const std::vector<Key> held = heldKeys();
        if (entry.isKey(Key::A, KeyAction::Pressed) && !held.empty()) {
            ++repeatsWhileHeld;
            EXPECT_EQ(std::vector<Key>{Key::A}, held);
        }
    };
    script.add("hold A until it repeats", send("keydown a"), until(Key::A, KeyAction::Pressed, 3));
    script.add("release A", send("keyup a"), until(Key::A, KeyAction::Released));
    runScript();

    EXPECT_TRUE(hasRepeatedPress(pressesAndReleasesOfA(received())));
    EXPECT_GT(repeatsWhileHeld, 0);
    const Received* released = findKey(received(), Key::A, KeyAction::Released);
    ASSERT_NE(nullptr, released);
    for (int frame = findKey(received(), Key::A, KeyAction::Pressed)->frame; frame <= released->frame; ++frame) {
        SCOPED_TRACE(frame);
        const std::vector<Received> keys = keysInFrame(received(), frame);
        EXPECT_LE(countKey(keys, Key::A, KeyAction::Held), 1);
        // A frame with a repeat and no release still holds A once.
        if (countKey(keys, Key::A, KeyAction::Pressed) > 0 && countKey(keys, Key::A, KeyAction::Released) == 0) {
            EXPECT_EQ(1, countKey(keys, Key::A, KeyAction::Held));
        }
    }
    EXPECT_TRUE(heldKeys().empty());
}

TEST_F(InputEndToEnd, ReleasingTheMiddleOfThreeHeldKeysKeepsTheOthersInPressOrder)
{
    int releaseFrame = -1;
    script.add("press A, B, C", send("keydown a b c"), until(Key::C, KeyAction::Held));
    script.add("release B", send("keyup b"), [&] {
        const Received* release = findKey(received(), Key::B, KeyAction::Released);
        if (release != nullptr && releaseFrame < 0)
            releaseFrame = release->frame;
        return release != nullptr && GameManager::instance().getStepCount() > releaseFrame;
    });
    script.add("release A and C", send("keyup a c"), until(Key::C, KeyAction::Released));
    runScript();

    ASSERT_GE(releaseFrame, 0);
    // In the release's frame the Held events come after it, without B.
    const std::vector<Received> releaseKeys = keysInFrame(received(), releaseFrame);
    ASSERT_GE(releaseKeys.size(), 3u);
    const std::size_t n = releaseKeys.size();
    EXPECT_TRUE(releaseKeys[n - 3].isKey(Key::B, KeyAction::Released));
    EXPECT_TRUE(releaseKeys[n - 2].isKey(Key::A, KeyAction::Held));
    EXPECT_TRUE(releaseKeys[n - 1].isKey(Key::C, KeyAction::Held));
    // The next frame sends Held for A, then C, and nothing else.
    const std::vector<Received> nextKeys = keysInFrame(received(), releaseFrame + 1);
    ASSERT_EQ(2u, nextKeys.size());
    EXPECT_TRUE(nextKeys[0].isKey(Key::A, KeyAction::Held));
    EXPECT_TRUE(nextKeys[1].isKey(Key::C, KeyAction::Held));
    EXPECT_TRUE(heldKeys().empty());
}

TEST_F(InputEndToEnd, TwoUnmappedKeysAreHeldAsOneUndefinedEntryThatEitherReleases)
{
    int releaseFrame = -1;
    script.add("press keypad + and Backspace", send("keydown KP_Add BackSpace"),
               until(Key::Undefined, KeyAction::Pressed, 2));
    script.add("release Backspace", send("keyup BackSpace"), [&] {
        const Received* release = findKey(received(), Key::Undefined, KeyAction::Released);
        if (release != nullptr && releaseFrame < 0)
            releaseFrame = release->frame;
        return release != nullptr && GameManager::instance().getStepCount() > releaseFrame + 1;
    });
    script.add("release keypad +", send("keyup KP_Add"), until(Key::Undefined, KeyAction::Released, 2));
    runScript();

    const Received* firstPress = findKey(received(), Key::Undefined, KeyAction::Pressed);
    ASSERT_NE(nullptr, firstPress);
    ASSERT_GE(releaseFrame, firstPress->frame);
    for (int frame = firstPress->frame; frame < releaseFrame; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(1, countKey(keysInFrame(received(), frame), Key::Undefined, KeyAction::Held));
    }
    EXPECT_EQ(0, countKey(keysInFrame(received(), releaseFrame), Key::Undefined, KeyAction::Held));
    EXPECT_EQ(0, countKey(keysInFrame(received(), releaseFrame + 1), Key::Undefined, KeyAction::Held));
    EXPECT_EQ(2, countKey(received(), Key::Undefined, KeyAction::Pressed));
    EXPECT_EQ(2, countKey(received(), Key::Undefined, KeyAction::Released));
    for (const Received& entry : recorder->inputs())
        EXPECT_EQ(Key::Undefined, entry.key);
}

TEST_F(InputEndToEnd, HundredthKeyIsDeliveredButNotRecorded)
{
    for (int i = 0; i < InputManager::kMaxHeldKeys; ++i)
        InputManager::instance().recordPress(static_cast<Key>(1000 + i));
    script.add("press A", send("keydown a"), until(Key::A, KeyAction::Pressed));
    script.add("release A", send("keyup a"), until(Key::A, KeyAction::Released));
    runScript();

    EXPECT_EQ(0, countKey(received(), Key::A, KeyAction::Held));
    EXPECT_EQ(1, countKey(received(), Key::A, KeyAction::Pressed));
    EXPECT_EQ(1, countKey(received(), Key::A, KeyAction::Released));
    const Received* pressed = findKey(received(), Key::A, KeyAction::Pressed);
    ASSERT_NE(nullptr, pressed);
    EXPECT_EQ(1 + InputManager::kMaxHeldKeys, static_cast<int>(keysInFrame(received(), pressed->frame).size()));
    EXPECT_EQ(InputManager::kMaxHeldKeys, InputManager::instance().getHeldKeyCount());
    EXPECT_EQ(static_cast<Key>(1000 + InputManager::kMaxHeldKeys - 1),
              InputManager::instance().getHeldKey(InputManager::kMaxHeldKeys - 1));
}

struct TypedKey {
    const char* keysym; // as xdotool names it, or a key code
    Key key;
};

// Named, a right-hand modifier also gets xdotool to press its left twin, and keypad 5 Num Lock;
// by key code each comes alone.
constexpr const char* kRightControlKeycode = "105";
constexpr const char* kRightShiftKeycode = "62";
constexpr const char* kKeypad5Keycode = "84";

TEST_F(InputEndToEnd, RealKeysArriveAsEngineCodes)
{
    const std::vector<TypedKey> keys = {
        {"u", Key::U},
        {"v", Key::V},
        {"w", Key::W},
        {"a", Key::A},
        {"z", Key::Z},
        {"1", Key::Num1},
        {"9", Key::Num9},
        {"0", Key::Num0},
        {"F1", Key::F1},
        {"F12", Key::F12},
        {"space", Key::Space},
        {"Return", Key::Enter},
        {"Escape", Key::Escape},
        {"Tab", Key::Tab},
        {"Left", Key::LeftArrow},
        {"Right", Key::RightArrow},
        {"Up", Key::UpArrow},
        {"Down", Key::DownArrow},
        {"Pause", Key::Pause},
        {"grave", Key::Grave},
        {"period", Key::Period},
        {"comma", Key::Comma},
        {"slash", Key::Slash},
        {"Control_L", Key::LeftControl},
        {kRightControlKeycode, Key::RightControl},
        {"Shift_L", Key::LeftShift},
        {kRightShiftKeycode, Key::RightShift},
        {kKeypad5Keycode, Key::Undefined},
        {"KP_Add", Key::Undefined},
        {"BackSpace", Key::Undefined},
        {"Delete", Key::Undefined},
        {"bracketleft", Key::Undefined},
        {"F13", Key::Undefined},
        {"e", Key::E},
    };
    std::string sequence;
    for (const TypedKey& typed : keys)
        sequence += std::string(" ") + typed.keysym;
    // The last key is one of ours, so its release marks the end of the sequence.
    script.add("type every key", send("key --delay 20" + sequence), until(Key::E, KeyAction::Released));
    runScript();

    std::vector<Received> typed;
    for (const Received& entry : received())
        if (entry.type == zp::kKeyboardEvent && entry.keyAction != KeyAction::Held)
            typed.push_back(entry);
    std::string seen;
    for (const Received& entry : typed)
        seen += std::to_string(static_cast<int>(entry.key)) + (entry.keyAction == KeyAction::Pressed ? "v " : "^ ");
    ASSERT_EQ(2 * keys.size(), typed.size()) << seen;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i].keysym);
        EXPECT_TRUE(typed[2 * i].isKey(keys[i].key, KeyAction::Pressed));
        EXPECT_TRUE(typed[2 * i + 1].isKey(keys[i].key, KeyAction::Released));
    }
}

struct MouseSeen {
    MouseAction action;
    MouseButton button;
    Vector position;
};

TEST_F(InputEndToEnd, ClicksAndMovesArriveInGridCellsAndEachClickIsLoggedAfterDelivery)
{
    const std::string window = windowArgument();
    std::vector<std::size_t> logLinesAtClick;
    recorder->onReceive = [&](const Received& entry) {
        if (entry.isMouse() && entry.mouseAction == MouseAction::Clicked)
            logLinesAtClick.push_back(dir.logMessages().size());
    };
    script.add("move to (640, 384)", send("mousemove --sync --window " + window + " 640 384"),
               untilMouse(MouseAction::Moved, 1));
    script.add("left click", send("click 1"), untilMouse(MouseAction::Clicked, 1));
    script.add("move to (100, 50)", send("mousemove --sync --window " + window + " 100 50"),
               untilMouse(MouseAction::Moved, 2));
    script.add("right click", send("click 3"), untilMouse(MouseAction::Clicked, 2));
    // The wheel (4, 5) and every button release give nothing; the key press after them shows
    // that they have all been polled.
    script.add("middle, extra buttons, wheel, then a key", send("click 2 click 8 click 9 click 4 click 5 key e"),
               until(Key::E, KeyAction::Released));
    runScript();

    const Vector centre{50.0f, 12.0f};
    const Vector corner{7.8125f, 1.5625f};
    const std::vector<MouseSeen> expected = {
        {MouseAction::Moved, MouseButton::None, centre},     {MouseAction::Clicked, MouseButton::Left, centre},
        {MouseAction::Moved, MouseButton::None, corner},     {MouseAction::Clicked, MouseButton::Right, corner},
        {MouseAction::Clicked, MouseButton::Middle, corner}, {MouseAction::Clicked, MouseButton::Extra1, corner},
        {MouseAction::Clicked, MouseButton::Extra2, corner},
    };
    const std::vector<Received> mouse = mouseEvents(received());
    std::string seen;
    for (const Received& entry : mouse)
        seen += std::to_string(static_cast<int>(entry.mouseAction)) + "/" +
                std::to_string(static_cast<int>(entry.button)) + " (" + std::to_string(entry.position.x) + ", " +
                std::to_string(entry.position.y) + ") ";
    SCOPED_TRACE(seen);
    ASSERT_EQ(expected.size(), mouse.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].action, mouse[i].mouseAction);
        EXPECT_EQ(expected[i].button, mouse[i].button);
        EXPECT_FLOAT_EQ(expected[i].position.x, mouse[i].position.x);
        EXPECT_FLOAT_EQ(expected[i].position.y, mouse[i].position.y);
    }

    std::vector<std::string> expectedLog = kStartUpLines;
    for (const char* line :
         {"Button 0 Clicked", "Button 1 Clicked", "Button 2 Clicked", "Button 3 Clicked", "Button 4 Clicked"})
        expectedLog.push_back(line);
    EXPECT_EQ(expectedLog, dir.logMessages());
    // While each click was being delivered, its own line was not written yet.
    const std::size_t started = kStartUpLines.size();
    EXPECT_EQ((std::vector<std::size_t>{started, started + 1, started + 2, started + 3, started + 4}), logLinesAtClick);
}

// The close request comes before Q's release in the queue: the release is still handled, the
// frame completes with its step event, and it is the last frame.
TEST_F(InputEndToEnd, ClosingTheWindowEndsTheLoopAfterTheEventsQueuedWithIt)
{
    const unsigned long window = windowId();
    script.add("press Q", send("keydown q"), until(Key::Q, KeyAction::Pressed));
    script.add(
        "close, then release Q",
        [window] {
            EXPECT_TRUE(xserver::requestClose(window));
            EXPECT_EQ(0, xdotool("keyup q"));
        },
        never());
    runScript();

    EXPECT_TRUE(GameManager::instance().getGameOver());
    const Received* released = findKey(received(), Key::Q, KeyAction::Released);
    ASSERT_NE(nullptr, released);
    const int lastFrame = GameManager::instance().getStepCount() - 1;
    EXPECT_EQ(lastFrame, released->frame);
    ASSERT_FALSE(received().empty());
    EXPECT_TRUE(received().back().isStep());
    EXPECT_EQ(lastFrame, received().back().stepCount);
    EXPECT_EQ(kStartUpLines, dir.logMessages());
}

// Like the game's entry point: start up, run until the window is closed, end with status 0.
[[noreturn]] void playUntilTheWindowIsClosed()
{
    constexpr int kSetUpFailed = 2;
    constexpr int kTimedOut = 3;
    GameManager& game = GameManager::instance();
    game.startUp();
    const unsigned long window = windowId();
    if (!showAndFocus(window))
        std::_Exit(kSetUpFailed);
    auto* recorder = new EventRecorder;
    Script script;
    recorder->onStep = [&script](int frame) { script.onStep(frame); };
    const auto clicked = [recorder] {
        for (const Received& entry : recorder->received)
            if (entry.isMouse() && entry.mouseAction == MouseAction::Clicked)
                return true;
        return false;
    };
    script.add(
        "click", [window] { xdotool("mousemove --sync --window " + std::to_string(window) + " 640 384 click 1"); },
        clicked);
    script.add(
        "close", [window] { xserver::requestClose(window); }, [] { return false; });
    game.run();
    std::exit(script.timedOutStep().empty() ? 0 : kTimedOut);
}

TEST(InputEndToEndProcess, ClosingTheWindowEndsTheGameWithStatusZeroAndACompleteLog)
{
    ASSERT_FALSE(privateDisplay().empty()) << "Xvfb did not start";
    const TempRunDir dir;
    EXPECT_EXIT(playUntilTheWindowIsClosed(), ::testing::ExitedWithCode(0), "");
    std::vector<std::string> expectedLog = kStartUpLines;
    expectedLog.push_back("Button 0 Clicked");
    EXPECT_EQ(expectedLog, dir.logMessages());
}

// Without the font the window opens but the display is not started: the input manager refuses
// and changes nothing, so key repeat stays on and the held list keeps its entries.
class InputEndToEndWithoutFont : public InputEndToEnd {
protected:
    InputEndToEndWithoutFont() : InputEndToEnd(Autorepeat::On, TempRunDir::Font::Missing) {}
};

TEST_F(InputEndToEndWithoutFont, RefusedStartUpLeavesKeyRepeatOnAndTheHeldListAlone)
{
    ASSERT_FALSE(zp::DisplayManager::instance().isStarted());
    EXPECT_FALSE(InputManager::instance().isStarted());
    InputManager::instance().recordPress(Key::B);
    EXPECT_EQ(-1, InputManager::instance().startUp());
    EXPECT_EQ(std::vector<Key>{Key::B}, heldKeys());

    script.add("hold A until it repeats", send("keydown a"), until(Key::A, KeyAction::Pressed, 3));
    script.add("release A", send("keyup a"), until(Key::A, KeyAction::Released));
    runScript();
    EXPECT_TRUE(hasRepeatedPress(pressesAndReleasesOfA(received())));
    EXPECT_EQ(std::vector<Key>{Key::B}, heldKeys());
    const std::vector<std::string> log = dir.logMessages();
    ASSERT_EQ(kStartUpLines.size() + 1, log.size());
    EXPECT_EQ("zp::DisplayManager::startUp(): Could not open font file zp-font.ttf", log[1]);
    EXPECT_EQ(kStartUpLines[1], log[2]);
}

} // namespace

// ---- X server helpers; nothing of the engine below this line ----------------------------

#include <X11/Xlib.h>

#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace xserver {

namespace {
constexpr const char* kScreen = "1280x1024x24";
constexpr const char* kRepeatDelayMs = "150";
constexpr const char* kRepeatIntervalMs = "30";

// Held open until the process ends: Xvfb -terminate then ends with the last client.
::Display* keepAlive = nullptr;
} // namespace

std::string startPrivateServer(bool autorepeat)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "";
    const pid_t pid = fork();
    if (pid < 0)
        return "";
    if (pid == 0) {
        close(pipeEnds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::string fd = std::to_string(pipeEnds[1]);
        if (autorepeat)
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", kScreen, "-nolisten", "tcp", "-terminate",
                   "-ardelay", kRepeatDelayMs, "-arinterval", kRepeatIntervalMs, static_cast<char*>(nullptr));
        else
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", kScreen, "-nolisten", "tcp", "-terminate",
                   "-r", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    char c = 0;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeEnds[0]);
    if (number.empty())
        return "";
    const std::string display = ":" + number;
    setenv("DISPLAY", display.c_str(), 1);
    keepAlive = XOpenDisplay(display.c_str());
    return keepAlive != nullptr ? display : "";
}

bool waitUntilShownAt(unsigned long window, int x, int y, int timeoutMs)
{
    ::Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool shown = false;
    while (!shown && std::chrono::steady_clock::now() < deadline) {
        XWindowAttributes attributes;
        int screenX = -1;
        int screenY = -1;
        Window child = 0;
        shown = XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable &&
                XTranslateCoordinates(display, window, attributes.root, 0, 0, &screenX, &screenY, &child) &&
                screenX == x && screenY == y;
        if (!shown)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    XCloseDisplay(display);
    return shown;
}

bool requestClose(unsigned long window)
{
    ::Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
    XSync(display, False);
    XCloseDisplay(display);
    return sent;
}

} // namespace xserver
