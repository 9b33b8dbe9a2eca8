#include "LevelPlay.hpp"

#include "game/MusicFrameCounter.hpp"
#include "game/NoteTiming.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

using namespace ttj;
using std::chrono::microseconds;
using std::chrono::milliseconds;

namespace {

// A note's beat lies (F + kArrivalDelayFrames) frames into the music and must be heard
// kBeatLeadMs before the note's on-beat frame starts, counted from its spawn in frame F.
TEST(MusicFrameCounter, EachBeatIsHeardJustBeforeItsOnBeatFrame)
{
    for (const int frameCount : {0, 1, 240, 3000}) {
        const microseconds beat = milliseconds((frameCount + kArrivalDelayFrames) * kFrameMs);
        const microseconds onBeatFrameStarts = MusicFrameCounter::framePosition(frameCount + kOnBeatFrame);
        EXPECT_EQ((onBeatFrameStarts - beat).count(), static_cast<long>(kBeatLeadMs * 1000)) << frameCount;
    }
}

struct StepCase {
    const char* what;
    std::optional<int> aheadUs; // heard position less where this frame should start; none: no music
    int frames;
    std::optional<int> shiftMs;
};

const StepCase kStepCases[] = {
    {"no music", std::nullopt, 1, std::nullopt},
    {"in phase", 0, 1, std::nullopt},
    {"a millisecond off is left alone", 1'400, 1, std::nullopt},
    {"a little ahead: the next frame comes sooner", 2'000, 1, -2},
    {"further ahead: at most a few milliseconds a frame", 12'000, 1, -MusicFrameCounter::kMaxShiftMs},
    {"behind: the next frame comes later", -12'000, 1, MusicFrameCounter::kMaxShiftMs},
    {"a whole frame ahead is still within a frame", 33'000, 1, -MusicFrameCounter::kMaxShiftMs},
    {"more than a frame ahead: catch up", 34'000, 2, std::nullopt},
    {"five frames ahead", 5 * 33'000 + 4'000, 6, std::nullopt},
    {"more than a frame behind: wait", -34'000, 0, std::nullopt},
    {"seconds behind: wait", -2'000'000, 0, std::nullopt},
};

void PrintTo(const StepCase& c, std::ostream* out)
{
    *out << c.what;
}

class MusicFrameCounterStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(MusicFrameCounterStep, CountsFramesAndMovesTheNextFrame)
{
    const StepCase& c = GetParam();
    constexpr int kFrame = 500;
    std::optional<int> shifted;
    MusicFrameCounter counter(
        [&]() -> std::optional<microseconds> {
            if (!c.aheadUs)
                return std::nullopt;
            return MusicFrameCounter::framePosition(kFrame) + microseconds(*c.aheadUs);
        },
        [&](int milliseconds) { shifted = milliseconds; });
    EXPECT_EQ(counter.framesThisStep(kFrame), c.frames) << c.what;
    EXPECT_EQ(shifted, c.shiftMs) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, MusicFrameCounterStep, ::testing::ValuesIn(kStepCases));

// A level whose music jumps ahead (the game was starved) and back (the music was held up): every
// note spawns once, within a frame of where the music says it is due, or, when the music jumped
// over it, at once in the step that sees the jump.
class LevelFollowingMusic : public gametest::LevelPlay {};

TEST_F(LevelFollowingMusic, EveryNoteSpawnsOnceWithinAFrameOfTheMusic)
{
    std::string file = "song.ogg\n";
    for (int frameCount = 0; frameCount < 200; frameCount += 3)
        file += std::to_string(1 + frameCount % 4) + " " + std::to_string(frameCount) + "\n";
    Level& level = playLevelOne(file);
    int musicFrame = 0;
    level.followMusic(MusicFrameCounter([&]() { return MusicFrameCounter::framePosition(musicFrame); }, [](int) {}));

    // The music's frame at each step: steady, then 20 frames ahead at once, then 15 behind.
    std::map<int, std::pair<int, int>> musicFramesAtSpawn; // the music's frame then and one step before
    const std::regex spawn("Spawned Note with FrameCount (\\d+) on frame (-?\\d+)");
    std::size_t linesSeen = 0;
    for (int step = 0; step < 230; ++step) {
        const int before = musicFrame;
        musicFrame = step < 60 ? step : step < 120 ? step + 20 : step + 5;
        runFrames(1);
        const std::vector<std::string> lines = linesStartingWith("Spawned Note");
        for (; linesSeen < lines.size(); ++linesSeen) {
            std::smatch match;
            ASSERT_TRUE(std::regex_match(lines[linesSeen], match, spawn)) << lines[linesSeen];
            const int frameCount = std::stoi(match[1]);
            EXPECT_EQ(std::stoi(match[2]), frameCount - kNoteTravelFrames);
            EXPECT_TRUE(musicFramesAtSpawn.emplace(frameCount, std::pair(musicFrame, before)).second)
                << frameCount << " spawned twice";
        }
    }

    EXPECT_EQ(static_cast<int>(musicFramesAtSpawn.size()), level.getNoteCount()) << "a note was skipped";
    for (const auto& [frameCount, frames] : musicFramesAtSpawn) {
        const auto [now, before] = frames;
        EXPECT_TRUE(std::abs(now - frameCount) <= 1 || (before < frameCount && now > frameCount))
            << "FrameCount " << frameCount << " spawned at the music's frame " << now << ", after " << before;
    }
}

} // namespace
