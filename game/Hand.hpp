#pragma once

#include "engine/world/Object.hpp"
#include "game/HandState.hpp"

#include <string>

namespace ttj {

// The hand drawn over a note zone: it waits below the view, jumps onto its zone when the
// zone's key is pressed, stays there for a few steps, then slides down out of the world.
class Hand : public zp::Object {
public:
    // Steps a strike stays on its zone before the hand withdraws.
    static constexpr int kStrikeSteps = 5;
    // Rows assumed for the hand when its sprite is missing, so it still hides below the view.
    static constexpr int kFallbackHeight = 6;

    explicit Hand(const std::string& spriteLabel);

    int handleEvent(const zp::Event& event) override;

    void setState(HandState newState);
    HandState getState() const { return state; }
    int getStateFrames() const { return stateFrames; }

    zp::Vector getHome() const { return home; }
    void setHome(zp::Vector centre) { home = centre; }

    // The sprite's height in rows, or the fallback when there is no sprite.
    int figureHeight() const;

private:
    HandState state = HandState::Hidden;
    int stateFrames = 0;
    zp::Vector home;
};

} // namespace ttj
