#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace ttj {

// Keeps a level's frames in step with its music, as heard. Each step it compares the frames the
// level has counted with the music's heard position: more than one frame behind, the step covers
// the frames missed, so their notes still spawn; more than one frame ahead, the step covers none
// and the level waits for the music; within a frame, the game loop's next frame is moved by a
// millisecond or few, so the beats stay heard where the hit windows expect them. Without music
// (none loaded, ended, no audio device) every step is one frame, as the loop counts them.
class MusicFrameCounter {
public:
    // The music's heard position now, already corrected by the player's own offset; nothing
    // when no music is heard.
    using HeardPosition = std::function<std::optional<std::chrono::microseconds>()>;
    // Moves the next frame by so many milliseconds (GameManager::shiftNextFrame).
    using FrameShifter = std::function<void(int milliseconds)>;

    // The most a frame is moved to keep in phase: small beside the frame, so no one sees it.
    static constexpr int kMaxShiftMs = 3;
    // Phase errors below this are left alone: the loop's clock has millisecond steps.
    static constexpr int kPhaseToleranceMs = 1;

    // The level's music ("levelMusic") less the player's offset from the settings, moving the
    // game loop's frames.
    MusicFrameCounter();
    MusicFrameCounter(HeardPosition heard, FrameShifter shifter);

    // How many frames the level counts in this step: 1 in step, 0 while waiting for the music,
    // more when catching up. framesCounted: the level's frames counted before this step.
    int framesThisStep(int framesCounted);

    // The heard position at which a frame should start: each note's beat is then heard
    // kBeatLeadMs before its on-beat frame starts.
    static std::chrono::microseconds framePosition(int frame);

private:
    HeardPosition heard;
    FrameShifter shifter;
};

} // namespace ttj
