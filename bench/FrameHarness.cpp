// Runs the real game loop in the real window for a number of frames under one load and prints
// what each frame cost, how regular the frames were and how far the loop drifted from 33 ms a frame.
//
//   frame-harness <menu|level3|worst|chord|big-sprite> [frames] [data folder] [one-by-one]
//
// "one-by-one" draws every character with its own draw call instead of one batch per frame.

#include "bench/FrameLoads.hpp"
#include "engine/core/FrameClock.hpp"
#include "engine/core/FrameTiming.hpp"
#include "engine/core/GameManager.hpp"
#include "engine/display/DisplayManager.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kDefaultFrames = 900;

// The loop's own clock (whole milliseconds), which also keeps the exact reading behind each
// value it hands out, so the harness can measure what the loop itself cannot see.
class RecordingClock : public zp::FrameClock {
public:
    std::int64_t nowMicroseconds() override
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        const std::int64_t exact = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
        readings.push_back(exact);
        return exact / 1000 * 1000;
    }
    void sleepMilliseconds(int milliseconds) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
    std::vector<std::int64_t> readings; // four per frame: start, work end, sleep start, sleep end
};

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const std::size_t index =
        std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5));
    return values[index];
}

double mean(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

void report(const std::string& load, const std::vector<std::int64_t>& readings, int frames)
{
    const double budget = zp::GameManager::kFrameTimeMs;
    std::vector<double> work;
    std::vector<double> period;
    for (int frame = 0; frame < frames; ++frame) {
        const std::size_t at = static_cast<std::size_t>(frame) * 4;
        work.push_back(static_cast<double>(readings[at + 1] - readings[at]) / 1000.0);
        if (frame + 1 < frames)
            period.push_back(static_cast<double>(readings[at + 4] - readings[at]) / 1000.0);
    }
    // The wall-clock time of all frames: first start to the end of the last frame's sleep.
    const double wall = static_cast<double>(readings[static_cast<std::size_t>(frames) * 4 - 1] - readings[0]) / 1000.0;
    const double drift = frames * budget - wall;

    std::printf("load %s, frames %d\n", load.c_str(), frames);
    std::printf("  work/frame   median %7.3f ms (%5.1f%% of budget)   p99 %7.3f ms (%5.1f%%)   max %7.3f ms\n",
                percentile(work, 0.5), 100.0 * percentile(work, 0.5) / budget, percentile(work, 0.99),
                100.0 * percentile(work, 0.99) / budget, *std::max_element(work.begin(), work.end()));
    std::printf("  frame period mean %7.3f ms (%+.3f%%)   median %7.3f   p99 %7.3f   max %7.3f ms\n", mean(period),
                100.0 * (mean(period) - budget) / budget, percentile(period, 0.5), percentile(period, 0.99),
                *std::max_element(period.begin(), period.end()));
    std::printf("  drift        %+8.3f ms over %d frames (%d x %.0f ms - %.3f ms wall clock)\n", drift, frames, frames,
                budget, wall);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string load = argc > 1 ? argv[1] : "worst";
    const int frames = argc > 2 ? std::atoi(argv[2]) : kDefaultFrames;
    const std::filesystem::path data = argc > 3 ? argv[3] : ZEPHRIN_RUN_DIR;
    const bool oneByOne = argc > 4 && std::string(argv[4]) == "one-by-one";
    if (frames < 2 || !isKnownLoad(load)) {
        std::fprintf(stderr, "usage: frame-harness <menu|level3|worst|chord|big-sprite> [frames >= 2] [data folder]\n");
        return 2;
    }
    std::filesystem::current_path(data);

    zp::GameManager& game = zp::GameManager::instance();
    RecordingClock clock;
    clock.readings.reserve(static_cast<std::size_t>(frames) * 4 + 16);
    game.startUp();
    zp::DisplayManager::instance().setBatching(!oneByOne);
    prepareLoad(load);
    game.setFrameClock(clock);
    int framesRun = 0;
    game.setFrameObserver([&](const zp::FrameTiming&) {
        if (++framesRun == frames)
            game.setGameOver(true);
    });
    game.run();
    report(load + (oneByOne ? " (one draw call per character)" : ""), clock.readings, frames);
    return 0;
}
