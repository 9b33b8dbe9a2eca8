// The zone sprites' sizes set how long a note can be struck. This flies a note exactly as the
// game does, in single precision on the 80 x 24 view, and checks each zone's window against
// the real sprite files: 5 to 9 consecutive frames that include the frame the note is centred.

#include "engine/display/Sprite.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "engine/world/Box.hpp"
#include "engine/world/Vector.hpp"
#include "game/NoteTiming.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr float kViewWidth = 80.0f;
constexpr float kViewHeight = 24.0f;
constexpr float kNoteSpeed = 0.3f;
constexpr int kTravelFrames = 90;
constexpr float kNoteBoxSize = 0.9f;
constexpr int kFramesSimulated = 200;
constexpr int kFrameMs = 33;
constexpr int kShortestWindow = 5;
constexpr int kLongestWindow = 9;

const std::string kSpriteFolder = std::string(ZEPHRIN_SOURCE_DIR) + "/sprites/";

// Zone centres: each product computed in double precision, then stored as a float.
zp::Vector zoneCentre(int zone)
{
    const double w = kViewWidth;
    const double h = kViewHeight;
    switch (zone) {
    case 1: return {static_cast<float>(w / 6), static_cast<float>(0.625 * h)};
    case 2: return {static_cast<float>(w / 3), static_cast<float>(0.75 * h)};
    case 3: return {static_cast<float>(2 * w / 3), static_cast<float>(0.75 * h)};
    default: return {static_cast<float>(5 * w / 6), static_cast<float>(0.625 * h)};
    }
}

bool onGrid(zp::Vector p)
{
    return p.x >= 0.0f && p.x <= kViewWidth && p.y >= 0.0f && p.y <= kViewHeight;
}

// The note's position after a number of moves, flown as the game flies it: from the top centre
// of the view, 0.3 cells a frame, placed 90 moves back from its target.
zp::Vector notePosition(zp::Vector target, int moves)
{
    const zp::Vector origin{0.0f + 0.5f * kViewWidth, 0.0f};
    const zp::Vector d = target - origin;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const zp::Vector velocity{d.x / length * kNoteSpeed, d.y / length * kNoteSpeed};
    const float speed = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y);
    const zp::Vector direction{velocity.x / speed, velocity.y / speed};
    zp::Vector position = target - velocity * static_cast<float>(kTravelFrames);
    for (int move = 0; move < moves; ++move)
        position = {position.x + speed * direction.x, position.y + speed * direction.y};
    return position;
}

// Frames (moves made since spawning) at which a press strikes the note: its box overlaps the
// zone's box and its position is on the grid, where collision searches look.
std::vector<int> hitFrames(zp::Vector target, int spriteWidth, int spriteHeight)
{
    const float w = static_cast<float>(spriteWidth);
    const float h = static_cast<float>(spriteHeight);
    const zp::Box zoneBox{target + zp::Vector{-w / 2, -h / 2}, w, h};
    std::vector<int> frames;
    for (int frame = 0; frame <= kFramesSimulated; ++frame) {
        const zp::Vector position = notePosition(target, frame);
        const zp::Box noteBox{position, kNoteBoxSize, kNoteBoxSize};
        if (onGrid(position) && zp::boxesOverlap(noteBox, zoneBox))
            frames.push_back(frame);
    }
    return frames;
}

zp::Sprite* loadSprite(const std::string& file, const std::string& label)
{
    zp::ResourceManager& resources = zp::ResourceManager::instance();
    if (resources.loadSprite(kSpriteFolder + file, label) != 0)
        return nullptr;
    return resources.findSprite(label);
}

TEST(HitWindow, EveryZoneStrikesForFiveToNineFramesAroundItsCentre)
{
    for (int zone = 1; zone <= 4; ++zone) {
        SCOPED_TRACE("zone " + std::to_string(zone));
        const std::string name = "note_zone_" + std::to_string(zone);
        const zp::Sprite* sprite = loadSprite(name + ".txt", name);
        ASSERT_NE(sprite, nullptr);

        const std::vector<int> frames = hitFrames(zoneCentre(zone), sprite->getWidth(), sprite->getHeight());
        ASSERT_FALSE(frames.empty());
        const int first = frames.front();
        const int last = frames.back();
        EXPECT_EQ(last - first + 1, static_cast<int>(frames.size())) << "the window has a gap";
        EXPECT_GE(static_cast<int>(frames.size()), kShortestWindow);
        EXPECT_LE(static_cast<int>(frames.size()), kLongestWindow);
        EXPECT_LE(first, kTravelFrames);
        EXPECT_GE(last, kTravelFrames);
        std::cout << "zone " << zone << ": frames " << first << " to " << last << " (" << frames.size() << " frames, "
                  << frames.size() * kFrameMs << " ms; " << (kTravelFrames - first) * kFrameMs << " ms early to "
                  << (last - kTravelFrames) * kFrameMs << " ms late)\n";
    }
}

// A press on the heard beat is handled on the note's on-beat frame: the beat is heard kBeatLeadMs
// before that frame starts, and a press is handled at the first frame start after it. The press
// must land inside every zone's window with room either side, at least two frames late.
TEST(HitWindow, APressOnTheHeardBeatHasRoomOnBothSidesOnEveryZone)
{
    for (int zone = 1; zone <= 4; ++zone) {
        SCOPED_TRACE("zone " + std::to_string(zone));
        const std::string name = "note_zone_" + std::to_string(zone);
        const zp::Sprite* sprite = loadSprite(name + ".txt", name);
        ASSERT_NE(sprite, nullptr);
        const std::vector<int> frames = hitFrames(zoneCentre(zone), sprite->getWidth(), sprite->getHeight());
        ASSERT_FALSE(frames.empty());
        // Presses from just after the start of the frame before the first to the start of the last.
        const double earlyMs = (ttj::kOnBeatFrame - frames.front() + 1) * ttj::kFrameMs - ttj::kBeatLeadMs;
        const double lateMs = (frames.back() - ttj::kOnBeatFrame) * ttj::kFrameMs + ttj::kBeatLeadMs;
        EXPECT_GE(lateMs, 2 * ttj::kFrameMs);
        EXPECT_GE(earlyMs, 2 * ttj::kFrameMs);
        // Mid-window: neither side more than two frames longer than the other.
        EXPECT_LE(std::abs(lateMs - earlyMs), 2 * ttj::kFrameMs);
        std::cout << "zone " << zone << ": against the heard beat " << earlyMs << " ms early, " << lateMs
                  << " ms late\n";
    }
}

// The simulation itself must tell a window that is too wide from one that fits: a zone box
// three rows high around zone 2 stays struck for far longer than nine frames.
TEST(HitWindow, ATallerZoneWidensTheWindowBeyondNineFrames)
{
    EXPECT_GT(hitFrames(zoneCentre(2), 3, 3).size(), static_cast<std::size_t>(kLongestWindow));
    EXPECT_LT(hitFrames(zoneCentre(2), 1, 1).size(), hitFrames(zoneCentre(2), 3, 2).size());
}

// The note is centred on its zone after exactly 90 moves, up to single-precision error, and
// one move earlier or later it is a step of 0.3 cells away.
TEST(HitWindow, TheNoteReachesTheZoneCentreOnItsNinetiethMove)
{
    constexpr float kTolerance = 1e-3f;
    for (int zone = 1; zone <= 4; ++zone) {
        SCOPED_TRACE("zone " + std::to_string(zone));
        const zp::Vector target = zoneCentre(zone);
        for (const int moves : {kTravelFrames - 1, kTravelFrames, kTravelFrames + 1}) {
            const zp::Vector p = notePosition(target, moves);
            const float distance = std::hypot(p.x - target.x, p.y - target.y);
            EXPECT_NEAR(distance, moves == kTravelFrames ? 0.0f : kNoteSpeed, kTolerance) << moves << " moves";
        }
    }
}

struct FigureCase {
    const char* file;
    const char* label;
};

// The player stands on the bottom row: its centre is at 24 - height / 2, and with an even
// height its last row is row 23, the grid's last.
TEST(HitWindow, ThePlayerFitsOnTheBottomRowsAndTheHandsCoverTheirZone)
{
    const zp::Sprite* player = loadSprite("Single Head.txt", "player");
    ASSERT_NE(player, nullptr);
    const int height = player->getHeight();
    const int centreRow = static_cast<int>(kViewHeight) - height / 2;
    EXPECT_EQ(centreRow - height / 2 + height - 1, static_cast<int>(kViewHeight) - 1);

    for (const FigureCase& hand :
         {FigureCase{"LARGE-HAND-left.txt", "hand_left"}, FigureCase{"LARGE-HAND-right.txt", "hand_right"}}) {
        SCOPED_TRACE(hand.file);
        const zp::Sprite* sprite = loadSprite(hand.file, hand.label);
        ASSERT_NE(sprite, nullptr);
        // Striking, the hand's centre is zone row + height / 2 - 1: its top row sits just above
        // the zone, its second row on it, and all of it stays on the grid for both zone rows.
        const int h = sprite->getHeight();
        for (const int zoneRow : {15, 18}) {
            const int top = zoneRow + h / 2 - 1 - h / 2;
            EXPECT_EQ(top, zoneRow - 1);
            EXPECT_LE(top + h - 1, static_cast<int>(kViewHeight) - 1);
        }
    }
}

} // namespace
