/*
 * Turns the gap between the heard music and the counted frames into the frames a step covers. The
 * default constructor plugs in the level's music and the game loop; the other accepts any two
 * functions. Each step reads the position once, compares it with framePosition(), then catches up,
 * waits or nudges the next frame.
 */
#include "game/MusicFrameCounter.hpp"

#include "engine/core/GameManager.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "game/Level.hpp"
#include "game/NoteTiming.hpp"
#include "game/Settings.hpp"

#include <algorithm>
#include <cmath>

namespace ttj {

namespace {
constexpr double kFrameUs = kFrameMs * 1000.0;

MusicFrameCounter::HeardPosition levelMusicLessOffset()
{
    // Read once, when the counter is made; a setting changed later does not reach this counter.
    const std::chrono::microseconds offset = std::chrono::milliseconds(Settings::load().getAudioOffsetMs());
    return [offset]() -> std::optional<std::chrono::microseconds> {
        const zp::Music* music = zp::ResourceManager::instance().findMusic(Level::kMusicLabel);
        if (music == nullptr)
            return std::nullopt;
        const auto position = music->heardPosition();
        if (!position)
            return std::nullopt;
        // A player who presses late is served the music that much early.
        return *position - offset;
    };
}
} // namespace

MusicFrameCounter::MusicFrameCounter()
    : MusicFrameCounter(levelMusicLessOffset(),
                        [](int milliseconds) { zp::GameManager::instance().shiftNextFrame(milliseconds); })
{
}

MusicFrameCounter::MusicFrameCounter(HeardPosition heardPosition, FrameShifter frameShifter)
    : heard(std::move(heardPosition)), shifter(std::move(frameShifter))
{
}

std::chrono::microseconds MusicFrameCounter::framePosition(int frame)
{
    // Note F spawns in frame F and its beat lies (F + kArrivalDelayFrames) frames into the music.
    const double frames = frame + kArrivalDelayFrames - kOnBeatFrame;
    // The two constants cancel (88 - 88), so frame 10 is due 10.5 frame times into the heard
    // music.
    return std::chrono::microseconds(std::llround(frames * kFrameUs + kBeatLeadMs * 1000.0));
}

int MusicFrameCounter::framesThisStep(int framesCounted)
{
    const std::optional<std::chrono::microseconds> position = heard();
    if (!position)
        return 1;
    // Positive: the music is ahead of the frames.
    const double aheadUs = static_cast<double>((*position - framePosition(framesCounted)).count());
    // Music 2.4 frames ahead gives 1 + 2 = 3 frames in this step.
    if (aheadUs > kFrameUs)
        return 1 + static_cast<int>(std::lround(aheadUs / kFrameUs));
    if (aheadUs < -kFrameUs)
        return 0;
    const int aheadMs = static_cast<int>(std::lround(aheadUs / 1000.0));
    // The sign flips: music 5 ms ahead shifts the next frame by -3, and later steps take up the
    // rest.
    if (std::abs(aheadMs) > kPhaseToleranceMs)
        shifter(-std::clamp(aheadMs, -kMaxShiftMs, kMaxShiftMs));
    return 1;
}

} // namespace ttj
