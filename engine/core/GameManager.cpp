/*
 * Runs the game as a fixed-rate loop over the other managers. startUp() brings them up and
 * shutDown() takes them down in reverse, with the log first up and last down so that both can
 * write to it. In between, run() repeats runFrame(), which reads input, sends events, updates and
 * draws the world, then sleeps for what is left of the frame. The loop goes on until gameOver is
 * set, and sleepAdjustment carries lateness from one frame into the next.
 */
#include "engine/core/GameManager.hpp"

#include "engine/core/EngineConstants.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SteadyFrameClock.hpp"
#include "engine/display/DisplayManager.hpp"
#include "engine/display/ViewObject.hpp"
#include "engine/events/EventKeyboard.hpp"
#include "engine/events/EventStep.hpp"
#include "engine/input/InputManager.hpp"
#include "engine/resources/AudioBackend.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "engine/world/WorldManager.hpp"

#include <cstdio>
#include <cstdlib>

namespace zp {

namespace {
// drawWorld() makes one pass for each altitude in this range, lowest first, so an object outside 0
// to 4 is never drawn.
constexpr int kLowestAltitude = 0;
constexpr int kHighestAltitude = 4;

int millisecondsBetween(std::int64_t startMicroseconds, std::int64_t endMicroseconds)
{
    return static_cast<int>((endMicroseconds - startMicroseconds) / 1000);
}

void reportNoDisplay()
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr)
        std::fprintf(stderr, "Could not open a window: no usable display (DISPLAY is not set).\n");
    else
        std::fprintf(stderr, "Could not open a window: no usable display (DISPLAY is \"%s\").\n", display);
}

bool isDrawn(const Object& object, const Box& view)
{
    // Text views stay on screen wherever the world's view is.
    return boxesOverlap(worldBox(object), view) || dynamic_cast<const ViewObject*>(&object) != nullptr;
}
} // namespace

GameManager::GameManager()
{
    // Being static and finished before the manager itself, this clock is destroyed after it, so
    // the default frameClock stays valid for the manager's whole life.
    static detail::SteadyFrameClock steadyClock;
    frameClock = &steadyClock;
    setType("GameManager");
}

GameManager& GameManager::instance()
{
    static GameManager manager;
    return manager;
}

// Returns -1 in two different states: with the log held by another process no other manager has
// been started, while without a window every manager is up and started is true. A log that fails
// for some other reason does not stop the start.
int GameManager::startUp()
{
    // Audio is prepared before the window exists, while the process has a single thread.
    detail::prepareAudioBackend();

    LogManager& log = LogManager::instance();
    if (log.startUp() != 0 && log.isInUseElsewhere()) {
        // The other process's log is left alone, and no second window opens.
        std::fprintf(stderr, "This folder is in use by another instance: its log file %s is locked.\n",
                     log.getFilePath().c_str());
        return -1;
    }
    log.logMessage("zp::GameManager::startUp(): Started Log Manager");
    frameTime = kFrameTimeMs;
    DisplayManager::instance().startUp();
    log.logMessage("zp::GameManager::startUp(): Started Display Manager");
    InputManager::instance().startUp();
    log.logMessage("zp::GameManager::startUp(): Started Input Manager");
    ResourceManager::instance().startUp();
    log.logMessage("zp::GameManager::startUp(): Started Resource Manager");
    WorldManager::instance().startUp();
    log.logMessage("zp::GameManager::startUp(): Started World Manager");
    gameOver = false;
    started = true;
    if (DisplayManager::instance().renderWindow() == nullptr) {
        // Without a window nothing could ever end the loop.
        reportNoDisplay();
        return -1;
    }
    return 0;
}

void GameManager::shutDown()
{
    LogManager& log = LogManager::instance();
    gameOver = true;
    WorldManager::instance().shutDown();
    log.logMessage("zp::GameManager::shutDown(): Shut down World Manager");
    ResourceManager::instance().shutDown();
    log.logMessage("zp::GameManager::shutDown(): Shut down Resource Manager");
    InputManager::instance().shutDown();
    // "(0" in place of "():" is how this line has always read, and log readers match it: not a typo to fix.
    log.logMessage("zp::GameManager::shutDown(0 Shut Down Input Manager");
    DisplayManager::instance().shutDown();
    log.logMessage("zp::GameManager::shutDown(): Shut Down Display Manager");
    log.shutDown();
    started = false;
}

void GameManager::run()
{
    // gameOver is looked at only between frames, so a frame in which it is set still runs to its
    // end.
    while (!gameOver)
        runFrame();
}

void GameManager::runFrame()
{
    FrameTiming timing;
    timing.stepCount = stepCount;
    timing.startMicroseconds = frameClock->nowMicroseconds();

    InputManager::instance().pollInput();
    // Held keys and the step event go out before update(), so what their handlers change already
    // counts in this frame's update and drawing.
    deliverHeldKeys();
    EventStep step;
    step.stepCount = stepCount;
    WorldManager::instance().broadcast(step);
    WorldManager::instance().update();
    drawWorld();
    DisplayManager::instance().showFrame();

    timing.workEndMicroseconds = frameClock->nowMicroseconds();
    timing.elapsedMilliseconds = millisecondsBetween(timing.startMicroseconds, timing.workEndMicroseconds);
    sleepRestOfFrame(timing);
    ++stepCount;
    // Called after the sleep, so the timing is complete; its stepCount is that of the finished
    // frame, as the member has already moved on. An observer that sets gameOver here ends the loop
    // before another frame.
    if (frameObserver)
        frameObserver(timing);
}

void GameManager::deliverHeldKeys()
{
    const InputManager& input = InputManager::instance();
    WorldManager& world = WorldManager::instance();
    for (int i = 0; i < input.getHeldKeyCount(); ++i)
        world.broadcast(EventKeyboard(input.getHeldKey(i), KeyAction::Held));
}

void GameManager::drawWorld()
{
    const WorldManager& world = WorldManager::instance();
    const Box& view = world.getView();
    for (int altitude = kLowestAltitude; altitude <= kHighestAltitude; ++altitude)
        for (Object* object : world.getUpdates())
            if (object->getAltitude() == altitude && isDrawn(*object, view))
                object->draw();
}

// An overslept or overrun frame shortens the next sleep by as much, so the loop keeps its
// average rate instead of drifting.
void GameManager::sleepRestOfFrame(FrameTiming& timing)
{
    // With 33 ms frames, 10 ms of work and nothing carried over, 23 ms are planned; sleeping 25
    // carries 2, so the next such frame plans 21. After 40 ms of work the plan is -7: no sleep,
    // and 7 ms are carried over.
    const int plannedSleep = frameTime - sleepAdjustment - timing.elapsedMilliseconds;
    // Read even if no sleep follows: every frame takes four clock readings, and the frame harness
    // finds its figures by that count.
    const std::int64_t sleepStart = frameClock->nowMicroseconds();
    if (plannedSleep > 0)
        frameClock->sleepMilliseconds(plannedSleep);
    timing.sleepEndMicroseconds = frameClock->nowMicroseconds();
    const int actualSleep = millisecondsBetween(sleepStart, timing.sleepEndMicroseconds);
    sleepAdjustment = actualSleep - plannedSleep > 0 ? actualSleep - plannedSleep : 0;
    timing.plannedSleepMilliseconds = plannedSleep;
    timing.actualSleepMilliseconds = actualSleep;
}

int GameManager::switchToScene(Scene& scene)
{
    if (currentScene == &scene)
        return -1;
    Scene* previous = currentScene;
    if (previous != nullptr) {
        if (previous->unload() != 0) {
            LogManager::instance().logMessage("zp::GameManager::switchToScene(): Could not unload scene '%s'",
                                              previous->getName().c_str());
            return -1;
        }
        ResourceManager& resources = ResourceManager::instance();
        if (Music* music = resources.findMusic(kLevelMusicLabel)) {
            music->stop();
            resources.removeMusic(kLevelMusicLabel);
        }
    }
    // Set before load(), so that the new scene is the current one while it loads; a failure puts
    // the previous one back.
    currentScene = &scene;
    if (scene.load() == 0)
        return 0;

    LogManager::instance().logMessage("zp::GameManager::switchToScene(): Could not load scene '%s'",
                                      scene.getName().c_str());
    currentScene = previous;
    // The previous scene was unloaded above, so it has to be loaded again. After a failed first
    // switch there is none, and currentScene is null as before.
    if (previous != nullptr)
        previous->load();
    return -1;
}

} // namespace zp
