#pragma once

#include "engine/display/Color.hpp"
#include "engine/world/Object.hpp"
#include "game/NoteTiming.hpp"

namespace ttj {

// One travelling note: flies in a straight line from the top centre of the view through the
// centre of its zone, which it crosses travelFrames frames after it was made, and is drawn
// as the letter of the key that strikes it.
class Note : public zp::Object {
public:
    explicit Note(int zoneNumber);

    int handleEvent(const zp::Event& event) override;
    int draw() override;

    int getZone() const { return zone; }
    int getTravelFrames() const { return travelFrames; }
    zp::Color getColor() const { return color; }
    char getLetter() const { return letter; }

    // Takes the note out of play: stopped, out of sight, scheduled for deletion and off the
    // current scene's list.
    void finish();

private:
    int zone = 0;
    int travelFrames = kNoteTravelFrames;
    zp::Color color = zp::Color::Green;
    char letter = 'N';
};

} // namespace ttj
