#pragma once

#include "engine/core/GameManager.hpp"

namespace ttj {

// When a note is due and how it flies: the facts the game, the song generator, the level tools and
// the tests share, so that a chart and the game it is played in cannot disagree.

// One frame of the game loop, in milliseconds.
inline constexpr int kFrameMs = zp::GameManager::kFrameTimeMs;

// Frames from a note's spawn to the frame on which it is centred on its zone.
inline constexpr int kNoteTravelFrames = 90;

// Grid cells a note moves each frame.
inline constexpr float kNoteSpeed = 0.3f;

// The beat of a note with frame count F lies (F + kArrivalDelayFrames) x kFrameMs into its
// level's music: the song generator and the chart tools turn a beat's time into a frame count
// with it.
inline constexpr int kArrivalDelayFrames = 88;

// The frame after its spawn whose input poll handles a press made on the note's heard beat: the
// frame its strike is judged against. The zones' hit windows run from 85 to 91 (zone 4) up to 93
// (zone 1) frames after spawn, so a press on the beat has three frames or more on either side.
inline constexpr int kOnBeatFrame = 88;

// The level keeps its frames so that a note's beat is heard this long before its on-beat frame
// starts: a press up to half a frame either side of the beat is handled on that frame.
inline constexpr double kBeatLeadMs = kFrameMs / 2.0;

// The zones, struck with E, F, J and I from left to right.
inline constexpr int kZoneCount = 4;

// Two notes for one zone closer than this many frames cannot both be struck: the first is still
// inside the zone's hit window when the second arrives.
inline constexpr int kMinSameZoneFrames = 10;

} // namespace ttj
