#pragma once

#include "engine/core/FrameTiming.hpp"
#include "engine/core/Manager.hpp"

#include <functional>

namespace zp {

class FrameClock;
class Scene;

/// Owns the game's timing and its current scene, and runs the fixed-rate game loop.
class GameManager : public Manager {
public:
    static constexpr int kFrameTimeMs = 33;
    using FrameObserver = std::function<void(const FrameTiming&)>;

    static GameManager& instance();

    /// Starts the log, display, input, resource and world managers, in that order. -1, with the
    /// reason on standard error, when the game cannot run: another process holds the log (then
    /// nothing is started), or no window could be opened (then everything else is started).
    int startUp() override;
    /// The reverse of startUp. Nothing in the game calls it: the process simply ends.
    void shutDown() override;

    /// Runs frames until gameOver is set; the frame in which it is set still completes.
    void run();

    /// Unloads the current scene, stops and drops the level music, then loads scene.
    int switchToScene(Scene& scene);
    Scene* getCurrentScene() const { return currentScene; }

    bool getGameOver() const { return gameOver; }
    void setGameOver(bool over) { gameOver = over; }
    int getFrameTime() const { return frameTime; }
    void setFrameTime(int milliseconds) { frameTime = milliseconds; }
    int getSleepAdjustment() const { return sleepAdjustment; }
    int getStepCount() const { return stepCount; }

    /// Replaces the loop's clock and sleep (tests use a scripted one); the clock must outlive its use.
    void setFrameClock(FrameClock& clock) { frameClock = &clock; }
    /// Called after every frame with its timing; for measurement tools.
    void setFrameObserver(FrameObserver observer) { frameObserver = std::move(observer); }

private:
    GameManager();

    void runFrame();
    void deliverHeldKeys();
    void drawWorld();
    void sleepRestOfFrame(FrameTiming& timing);

    bool gameOver = false;
    int frameTime = kFrameTimeMs;
    int sleepAdjustment = 0;
    int stepCount = 0;
    Scene* currentScene = nullptr;
    FrameClock* frameClock = nullptr;
    FrameObserver frameObserver;
};

} // namespace zp
