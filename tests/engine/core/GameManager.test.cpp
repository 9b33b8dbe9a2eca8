/*
 * Runs the singleton game loop with real world objects and a scripted clock, so each frame's sleep
 * can be worked out by hand. A driver object spends time on that clock in its step handler and
 * ends the game in its last scripted frame. An observer records the timing of each frame, while
 * probes write events, draws and their destruction into a shared journal. The first fixture starts
 * the world and sets the clock before the loop runs. The second starts and shuts down the whole
 * engine and compares its log line by line.
 */
#include "engine/core/GameManager.hpp"
#include "engine/core/EngineConstants.hpp"
#include "engine/core/FrameClock.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/display/DisplayManager.hpp"
#include "engine/display/ViewObject.hpp"
#include "engine/events/EventKeyboard.hpp"
#include "engine/events/EventStep.hpp"
#include "engine/input/InputManager.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "engine/world/WorldManager.hpp"

#include "support/Probe.hpp"
#include "support/ScratchDirectory.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using zp::GameManager;
using zp::Vector;
using zp::WorldManager;
using zp::test::Journal;
using zp::test::Probe;
using Lines = std::vector<std::string>;

// A clock that only moves when told: by the work a test simulates, and by each sleep, which
// lasts as long as asked plus a scripted overshoot.
class ScriptedClock : public zp::FrameClock {
public:
    // Time advances in whole milliseconds, so the loop's arithmetic meets no rounding. The start
    // of 5,000,000 ms becomes 5,000,000,000 microseconds, which no longer fits in 32 bits.
    std::int64_t nowMicroseconds() override { return nowMilliseconds * 1000; }
    void sleepMilliseconds(int milliseconds) override
    {
        // Stores what the loop asked for, before the overshoot, so a test can tell a wrong request
        // from a wrong measurement.
        requestedSleeps.push_back(milliseconds);
        int overshoot = 0;
        // One overshoot is used up per sleep, not per frame. Once the queue is empty, sleeps are
        // exact.
        if (!overshoots.empty()) {
            overshoot = overshoots.front();
            overshoots.pop_front();
        }
        // A negative overshoot wakes the loop early: a request of 11 with -1 moves the clock by
        // 10.
        nowMilliseconds += milliseconds + overshoot;
    }
    void work(int milliseconds) { nowMilliseconds += milliseconds; }

    std::int64_t nowMilliseconds = 5'000'000;
    std::deque<int> overshoots;
    std::vector<int> requestedSleeps;
};

// Spends the scripted work of each frame in its step handler and ends the game in the last one.
class FrameDriver : public zp::Object {
public:
    // Constructing the object is enough to get it step events; nothing here adds it to the world.
    FrameDriver(ScriptedClock& scripted, std::vector<int> workPerFrame) : clock(scripted), work(std::move(workPerFrame))
    {
        // Intangible, so it takes no part in solid collisions with the probes. Altitude -1 lies
        // outside the drawn range of 0 to 4, so the driver is never drawn.
        setSolidity(zp::Solidity::Intangible);
        setAltitude(-1);
    }

    int handleEvent(const zp::Event& event) override
    {
        const auto* stepEvent = event.as<zp::EventStep>();
        if (stepEvent == nullptr)
            return 0;
        steps.push_back(stepEvent->stepCount);
        // The frame index comes from the events received, not from stepCount, so the recorded
        // counts stay an independent check of the loop.
        const std::size_t frame = steps.size() - 1;
        // A step past the end of the script costs no time.
        clock.work(frame < work.size() ? work[frame] : 0);
        // With three entries the third step ends the game; with an empty script the first one
        // does. The flag is set in the middle of a frame, and the loop still completes that frame.
        if (steps.size() >= work.size())
            GameManager::instance().setGameOver(true);
        return 0;
    }

    ScriptedClock& clock;
    std::vector<int> work;
    std::vector<int> steps;
};

// One frame as the observer sees it. The two sleeps come from the reported timing, the other two
// values from the game manager at the moment of the call.
struct FrameRecord {
    int plannedSleep;
    int actualSleep;
    int sleepAdjustmentAfter;
    int stepCountAfter;
    bool operator==(const FrameRecord& other) const
    {
        return plannedSleep == other.plannedSleep && actualSleep == other.actualSleep &&
               sleepAdjustmentAfter == other.sleepAdjustmentAfter && stepCountAfter == other.stepCountAfter;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// FrameRecord. Without it a failed comparison would print raw bytes.
void PrintTo(const FrameRecord& record, std::ostream* out)
{
    *out << "{planned " << record.plannedSleep << ", slept " << record.actualSleep << ", adjustment "
         << record.sleepAdjustmentAfter << ", steps " << record.stepCountAfter << "}";
}

class GameLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Starts the world alone; GameManager::startUp is not called, so the loop tests need no
        // window, font or log file.
        world.startUp();
        game.setFrameClock(clock);
        // The expected tables rely on the loop calling this after it has updated the adjustment
        // and the step count: the first record already shows 1 step.
        game.setFrameObserver([this](const zp::FrameTiming& timing) {
            frames.push_back({timing.plannedSleepMilliseconds, timing.actualSleepMilliseconds,
                              game.getSleepAdjustment(), game.getStepCount()});
        });
    }

    // The loop runs without a window: input polling and showing the frame do nothing.
    void runFrames(std::vector<int> workPerFrame) { runWith(new FrameDriver(clock, std::move(workPerFrame))); }
    void runWith(FrameDriver* started)
    {
        // Kept so that a test can read the driver's steps after run returns; the loop leaves the
        // world's objects alive.
        driver = started;
        game.run();
    }

    GameManager& game = GameManager::instance();
    WorldManager& world = WorldManager::instance();
    ScriptedClock clock;
    FrameDriver* driver = nullptr;
    std::vector<FrameRecord> frames;
    Journal journal;
};

TEST_F(GameLoopTest, OversleepAndOverrunShortenTheNextSleep)
{
    // Three overshoots serve five frames, because frames three and five overrun and never sleep.
    // The -1 therefore lands on frame four.
    clock.overshoots = {2, 0, -1};
    runFrames({10, 10, 50, 5, 40});

    EXPECT_EQ(frames, (std::vector<FrameRecord>{
                          {23, 25, 2, 1},  // 33 - 0 - 10, slept 2 ms too long
                          {21, 21, 0, 2},  // 33 - 2 - 10
                          {-17, 0, 17, 3}, // 50 ms of work: no sleep, and the overrun is carried
                          {11, 10, 0, 4},  // 33 - 17 - 5; waking early gives no negative adjustment
                          {-7, 0, 7, 5},   // 33 - 0 - 40
                      }));
    // The negative plans, -17 and -7, never reach the clock.
    EXPECT_EQ(clock.requestedSleeps, (std::vector<int>{23, 21, 11}));
    // The overrun of the last frame is still held after the loop has ended.
    EXPECT_EQ(game.getSleepAdjustment(), 7);
}

TEST_F(GameLoopTest, FrameTimeSetsTheBudget)
{
    // Frame one sleeps 50 - 10 = 40. Frame two plans 50 - 60 = -10, so it skips the sleep and
    // carries 10. Frame three sleeps 50 - 10 - 10 = 30.
    game.setFrameTime(50);
    runFrames({10, 60, 10});
    EXPECT_EQ(clock.requestedSleeps, (std::vector<int>{40, 30}));
}

TEST_F(GameLoopTest, StepEventsCountFramesFromZero)
{
    runFrames({1, 1, 1, 1});
    // The event carries the count from before the frame is added, so four frames send 0 to 3 while
    // the manager ends at 4.
    EXPECT_EQ(driver->steps, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(game.getStepCount(), 4);

    // Once over, the loop does not resume.
    game.run();
    EXPECT_EQ(game.getStepCount(), 4);
    EXPECT_EQ(driver->steps.size(), 4u);
}

TEST_F(GameLoopTest, TheFrameThatEndsTheGameStillFinishes)
{
    // Moves one unit per update from x = 10, so x = 13 afterwards proves that the third frame's
    // update ran as well.
    Probe* mover = new Probe(journal, "mover", {10.0f, 10.0f});
    mover->setMotion({1.0f, 0.0f});
    Probe* doomed = new Probe(journal, "doomed", {20.0f, 10.0f});
    // Step 2 is the third and last frame. The deletion is carried out in that frame's update,
    // before drawing, so this probe is drawn twice and the mover three times.
    doomed->reaction = [this](Probe& self, const zp::Event& event) {
        if (const auto* step = event.as<zp::EventStep>(); step != nullptr && step->stepCount == 2)
            world.scheduleDeletion(&self);
    };

    runFrames({10, 10, 10});

    // Frame three set gameOver in its step event; its update, drawing and sleep still ran.
    EXPECT_EQ(mover->getPosition(), (Vector{13.0f, 10.0f}));
    EXPECT_EQ(zp::test::entriesEndingWith(journal, " drawn"),
              (Journal{"mover drawn", "doomed drawn", "mover drawn", "doomed drawn", "mover drawn"}));
    EXPECT_EQ(journal.back(), "mover drawn");
    // Each frame sleeps 33 - 10 = 23, the one that ended the game included.
    EXPECT_EQ(clock.requestedSleeps, (std::vector<int>{23, 23, 23}));
    EXPECT_EQ(game.getStepCount(), 3);
}

TEST_F(GameLoopTest, HeldKeysAreDeliveredInPressOrderBeforeTheStep)
{
    zp::InputManager& input = zp::InputManager::instance();
    // Neither key is released, so both count as held in each frame. J goes first so that press
    // order differs from alphabetical order.
    input.recordPress(zp::Key::J);
    input.recordPress(zp::Key::E);
    Journal keys;
    // Created after the presses, so the journal holds just what the loop itself delivers.
    Probe* listener = new Probe(journal, "listener");
    listener->reaction = [&keys](Probe&, const zp::Event& event) {
        if (const auto* keyboard = event.as<zp::EventKeyboard>())
            keys.push_back(std::to_string(static_cast<int>(keyboard->key)) + "/" +
                           std::to_string(static_cast<int>(keyboard->action)));
    };

    runFrames({1, 1});

    const std::string j = std::to_string(static_cast<int>(zp::Key::J));
    const std::string e = std::to_string(static_cast<int>(zp::Key::E));
    const std::string held = std::to_string(static_cast<int>(zp::KeyAction::Held));
    EXPECT_EQ(keys, (Journal{j + "/" + held, e + "/" + held, j + "/" + held, e + "/" + held}));
    EXPECT_EQ(zp::test::entriesEndingWith(journal, "zp::step").size(), 2u);
    // The full journal fixes the order within a frame: both keys, then the step, then drawing.
    EXPECT_EQ(journal,
              (Journal{"listener zp::keyboard", "listener zp::keyboard", "listener zp::step", "listener drawn",
                       "listener zp::keyboard", "listener zp::keyboard", "listener zp::step", "listener drawn"}));
}

// A text view that records its draws instead of drawing.
class RecordingView : public zp::ViewObject {
public:
    RecordingView(Journal& sink, std::string viewName) : journal(sink), name(std::move(viewName)) {}
    // Uses the same ending as a probe's draw entry, so one filter on " drawn" collects both kinds
    // in their real order.
    int draw() override
    {
        journal.push_back(name + " drawn");
        return 0;
    }
    Journal& journal;
    std::string name;
};

TEST_F(GameLoopTest, DrawsAltitudeByAltitudeInWorldOrderWithinEach)
{
    struct Placed {
        const char* name;
        int altitude;
    };
    // Each name holds a letter for the order of creation and the altitude. The altitudes are
    // shuffled so that creation order alone cannot give the expected result; b0 before f0 and d2
    // before i2 show the order within one altitude.
    const Placed placed[] = {{"a3", 3}, {"b0", 0},   {"c4", 4}, {"d2", 2}, {"e1", 1},
                             {"f0", 0}, {"g-1", -1}, {"h5", 5}, {"i2", 2}};
    // The shared position lies inside the view, so altitude alone decides what is drawn. The
    // probes at -1 and 5 are missing from the result.
    for (const Placed& p : placed)
        new Probe(journal, p.name, {10.0f, 10.0f}, p.altitude);

    runFrames({1});

    EXPECT_EQ(zp::test::entriesEndingWith(journal, " drawn"),
              (Journal{"b0 drawn", "f0 drawn", "e1 drawn", "d2 drawn", "i2 drawn", "a3 drawn", "c4 drawn"}));
}

TEST_F(GameLoopTest, OnlyObjectsTouchingTheViewAreDrawnExceptTextViews)
{
    struct Placed {
        const char* name;
        Vector position;
    };
    // Unit boxes: the edge cases stay exact.
    const Placed placed[] = {
        {"inside", {40.0f, 12.0f}},  {"rightEdge", {80.0f, 12.0f}},  {"leftEdge", {-1.0f, 12.0f}},
        {"topEdge", {40.0f, -1.0f}}, {"bottomEdge", {40.0f, 24.0f}}, {"corner", {80.0f, 24.0f}},
        {"right", {80.1f, 12.0f}},   {"above", {40.0f, -1.1f}},      {"parked", {-5.0f, -5.0f}},
    };
    // The box starts at the object's position. At x = 80 it spans 80 to 81 and touches the view's
    // right edge, which counts as visible; at 80.1 it misses by 0.1. At y = -1.1 it ends at -0.1,
    // just above the view.
    for (const Placed& p : placed)
        (new Probe(journal, p.name, p.position))->setBox({Vector{}, 1.0f, 1.0f});
    // Far outside the view, yet still drawn, because text views skip the visibility test.
    RecordingView* view = new RecordingView(journal, "view");
    view->setPosition({200.0f, 200.0f});

    runFrames({1});

    EXPECT_EQ(zp::test::entriesEndingWith(journal, " drawn"),
              (Journal{"inside drawn", "rightEdge drawn", "leftEdge drawn", "topEdge drawn", "bottomEdge drawn",
                       "corner drawn", "view drawn"}));
}

// The engine's start-up and shut-down, with a window (under Xvfb) and the log in a scratch folder.
class EngineStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be set before startUp, which already writes stamped lines. These values print as
        // 08:15:02.047.
        zp::LogManager::instance().setTimeSource([] { return zp::TimeOfDay{8, 15, 2, 47}; });
    }

    // Puts the font under the relative name the display manager opens. ASSERT_TRUE needs a
    // function returning void, and a failure leaves just this helper.
    static void copyFont()
    {
        const std::filesystem::path font = std::filesystem::path(ZEPHRIN_RUN_DIR) / zp::kFontFile;
        ASSERT_TRUE(std::filesystem::exists(font)) << font << " is built with the game's data";
        std::filesystem::copy_file(font, zp::kFontFile);
    }

    zp::test::ScratchDirectory scratch;
    GameManager& game = GameManager::instance();
};

// The log comes first because the other lines are written through it. Tests copy this list and
// insert or append what they expect in addition.
const Lines kStartedLines = {
    "08:15:02.047 | zp::GameManager::startUp(): Started Log Manager",
    "08:15:02.047 | zp::GameManager::startUp(): Started Display Manager",
    "08:15:02.047 | zp::GameManager::startUp(): Started Input Manager",
    "08:15:02.047 | zp::GameManager::startUp(): Started Resource Manager",
    "08:15:02.047 | zp::GameManager::startUp(): Started World Manager",
};

TEST_F(EngineStartTest, StartUpStartsEveryManagerAndLogsFiveLinesInOrder)
{
    copyFont();
    // Both values differ from what startUp sets, so the checks for 33 and false below show that it
    // resets them.
    game.setFrameTime(50);
    game.setGameOver(true);

    EXPECT_EQ(game.startUp(), 0);

    EXPECT_EQ(zp::test::readLines("zephrin.log"), kStartedLines);
    EXPECT_TRUE(game.isStarted());
    EXPECT_FALSE(game.getGameOver());
    EXPECT_EQ(game.getFrameTime(), 33);
    EXPECT_TRUE(zp::LogManager::instance().isStarted());
    EXPECT_TRUE(zp::DisplayManager::instance().isStarted());
    EXPECT_NE(zp::DisplayManager::instance().renderWindow(), nullptr);
    EXPECT_TRUE(zp::InputManager::instance().isStarted());
    EXPECT_TRUE(zp::ResourceManager::instance().isStarted());
    EXPECT_TRUE(WorldManager::instance().isStarted());
}

TEST_F(EngineStartTest, MissingFontIsLoggedBeforeTheDisplayLineAndStartUpGoesOn)
{
    game.startUp();

    Lines expected = kStartedLines;
    // Index 1 is right after the log manager's line: the display reports the font while it starts,
    // before the game manager logs its step. The five manager lines stay the same, so the real
    // state has to be read from isStarted.
    expected.insert(expected.begin() + 1,
                    "08:15:02.047 | zp::DisplayManager::startUp(): Could not open font file zp-font.ttf");
    EXPECT_EQ(zp::test::readLines("zephrin.log"), expected);
    EXPECT_FALSE(zp::DisplayManager::instance().isStarted());
    // The input manager needs a started display.
    EXPECT_FALSE(zp::InputManager::instance().isStarted());
    EXPECT_TRUE(WorldManager::instance().isStarted());
    EXPECT_TRUE(game.isStarted());
}

TEST_F(EngineStartTest, ShutDownRunsInReverseAndLogsItsLines)
{
    copyFont();
    game.startUp();
    Journal journal;
    // The journal is declared first because the probe writes into it when shutDown destroys it.
    new Probe(journal, "leftover");

    game.shutDown();

    Lines expected = kStartedLines;
    // The log closes last and so has no line of its own here.
    expected.insert(expected.end(), {
                                        "08:15:02.047 | zp::GameManager::shutDown(): Shut down World Manager",
                                        "08:15:02.047 | zp::GameManager::shutDown(): Shut down Resource Manager",
                                        "08:15:02.047 | zp::GameManager::shutDown(0 Shut Down Input Manager",
                                        "08:15:02.047 | zp::GameManager::shutDown(): Shut Down Display Manager",
                                    });
    EXPECT_EQ(zp::test::readLines("zephrin.log"), expected);
    // The loop never ran, so destruction is the single entry.
    EXPECT_EQ(journal, (Journal{"leftover destroyed"}));
    EXPECT_TRUE(game.getGameOver());
    EXPECT_FALSE(game.isStarted());
    EXPECT_FALSE(zp::LogManager::instance().isStarted());
    EXPECT_FALSE(zp::DisplayManager::instance().isStarted());
    EXPECT_EQ(zp::DisplayManager::instance().renderWindow(), nullptr);
    EXPECT_FALSE(zp::InputManager::instance().isStarted());
    EXPECT_FALSE(zp::ResourceManager::instance().isStarted());
    EXPECT_FALSE(WorldManager::instance().isStarted());

    // The log is closed: later lines go nowhere.
    zp::LogManager::instance().logMessage("after shut-down");
    EXPECT_EQ(zp::test::readLines("zephrin.log").size(), expected.size());
}

} // namespace
