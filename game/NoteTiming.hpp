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

// A note with frame count F is centred on its zone F + kArrivalDelayFrames frames after the
// level's music starts: the song generator and the chart tools turn a beat's time into a frame
// count with it.
inline constexpr int kArrivalDelayFrames = kNoteTravelFrames - 1;

// The frame after its spawn on which a note's beat is heard: the frame its strike is judged against.
inline constexpr int kOnBeatFrame = kNoteTravelFrames;

// The zones, struck with E, F, J and I from left to right.
inline constexpr int kZoneCount = 4;

// Two notes for one zone closer than this many frames cannot both be struck: the first is still
// inside the zone's hit window when the second arrives.
inline constexpr int kMinSameZoneFrames = 10;

} // namespace ttj
