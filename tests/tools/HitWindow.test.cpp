// The zone sprites' sizes set how long a note can be struck. Real notes fly through the world on
// the 80 x 24 view towards the zones the game places, and a stand-in for each zone, boxed by the
// real sprite file as a zone is, finds them the way a zone's key press does: these are the
// windows the README's hit-window table gives.

#include "engine/resources/ResourceManager.hpp"
#include "engine/world/Box.hpp"
#include "engine/world/Object.hpp"
#include "engine/world/Vector.hpp"
#include "engine/world/WorldManager.hpp"
#include "game/Note.hpp"
#include "game/NoteTiming.hpp"
#include "game/ZonePositions.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

using ttj::kFrameMs;
using ttj::kNoteTravelFrames;

// Long enough for every note to pass its zone and leave the view.
constexpr int kFramesFlown = 2 * kNoteTravelFrames;

const std::string kSpriteFolder = std::string(ZEPHRIN_SOURCE_DIR) + "/sprites/";

// Where a zone's key press looks for notes: the zone's box, on the zone's centre.
class ZoneArea : public zp::Object {
public:
    explicit ZoneArea(int zone)
    {
        setSolidity(zp::Solidity::Permeable);
        setPosition(ttj::zonePositions[static_cast<std::size_t>(zone - 1)]);
    }
};

class HitWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(world.startUp(), 0);
        ttj::computeZonePositions(world.getView());
    }
    void TearDown() override { world.shutDown(); }

    // The frames (moves made since the note was spawned) at which a press in area strikes a
    // note flying to zone: the note is among the objects the area's box overlaps.
    std::vector<int> hitFrames(int zone, const ZoneArea& area)
    {
        auto* note = new ttj::Note(zone);
        std::vector<int> frames;
        for (int frame = 0; frame <= kFramesFlown; ++frame) {
            if (frame > 0)
                world.update();
            // A note that left the view has finished and is gone.
            if (!world.getUpdates().contains(note))
                break;
            if (world.findCollisions(area, area.getPosition()).contains(note))
                frames.push_back(frame);
        }
        return frames;
    }

    zp::WorldManager& world = zp::WorldManager::instance();
};

struct WindowCase {
    int zone;
    int first;
    int last;
};

TEST_F(HitWindow, EachZoneStrikesForTheFramesOfTheTable)
{
    const WindowCase cases[] = {{1, 85, 93}, {2, 85, 92}, {3, 85, 92}, {4, 85, 91}};
    zp::ResourceManager& resources = zp::ResourceManager::instance();
    for (const WindowCase& row : cases) {
        SCOPED_TRACE("zone " + std::to_string(row.zone));
        const std::string label = "note_zone_" + std::to_string(row.zone);
        ASSERT_EQ(resources.loadSprite(kSpriteFolder + label + ".txt", label), 0);
        auto* area = new ZoneArea(row.zone);
        area->setSprite(label); // sizes the box to the sprite, centred, as a zone's is

        const std::vector<int> frames = hitFrames(row.zone, *area);

        ASSERT_FALSE(frames.empty());
        const int first = frames.front();
        const int last = frames.back();
        EXPECT_EQ(last - first + 1, static_cast<int>(frames.size())) << "the window has a gap";
        EXPECT_EQ(first, row.first);
        EXPECT_EQ(last, row.last);
        EXPECT_LE(first, kNoteTravelFrames);
        EXPECT_GE(last, kNoteTravelFrames);
        std::cout << "zone " << row.zone << ": frames " << first << " to " << last << " (" << frames.size()
                  << " frames, " << static_cast<int>(frames.size()) * kFrameMs << " ms; "
                  << (kNoteTravelFrames - first) * kFrameMs << " ms early to " << (last - kNoteTravelFrames) * kFrameMs
                  << " ms late)\n";
    }
}

// The flight itself must tell a window that is too wide from one that fits: a zone box three
// rows high around zone 2 stays struck for far longer than the widest window of the table.
TEST_F(HitWindow, ATallerZoneWidensTheWindow)
{
    const auto framesWithBox = [this](float width, float height) {
        auto* area = new ZoneArea(2);
        area->setBox({zp::Vector{-width / 2, -height / 2}, width, height});
        return hitFrames(2, *area).size();
    };
    EXPECT_GT(framesWithBox(3, 3), 9u);
    EXPECT_LT(framesWithBox(1, 1), framesWithBox(3, 2));
}

} // namespace
