/*
 * Drives the hand through its three states from two kinds of event. setState() carries out each
 * change, setting motion and position; step events time the strike and start the retreat, and an
 * out event ends it by hiding the hand again. A strike is placed from home, so setHome() has to
 * come before it.
 */
#include "game/Hand.hpp"

#include "engine/core/EngineConstants.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/events/Event.hpp"
#include "engine/world/WorldManager.hpp"

namespace ttj {

namespace {
constexpr const char* kHandType = "Hand";
// Above the notes it strikes.
constexpr int kHandAltitude = 3;
constexpr float kRetractSpeed = 1.0f;
} // namespace

Hand::Hand(const std::string& spriteLabel)
{
    setType(kHandType);
    setAltitude(kHandAltitude);
    // Solid, so another hand stops it, but it takes no notice of what it meets.
    setWantsCollisionEvents(false);
    setSprite(spriteLabel);
    // Comes after setSprite(), since hiding places the hand by the sprite's height.
    setState(HandState::Hidden);
}

int Hand::figureHeight() const
{
    const zp::Sprite* figure = getSprite();
    return figure != nullptr ? figure->getHeight() : kFallbackHeight;
}

void Hand::setState(HandState newState)
{
    state = newState;
    // Striking again during a strike starts the count anew.
    stateFrames = 0;
    switch (state) {
    case HandState::Retracting: setMotion(zp::Vector{0.0f, kRetractSpeed}); break;
    case HandState::Hidden: {
        setMotion(zp::Vector{});
        const float viewHeight = zp::WorldManager::instance().getView().height;
        setPosition(zp::Vector{home.x, static_cast<float>(figureHeight()) + viewHeight});
        break;
    }
    case HandState::Striking:
        setMotion(zp::Vector{});
        // A figure of 6 rows is placed 6 / 2 - 1 = 2 rows below home.
        setPosition(zp::Vector{home.x, home.y + static_cast<float>(figureHeight() / 2 - 1)});
        break;
    }
}

int Hand::handleEvent(const zp::Event& event)
{
    if (event.isA(zp::kOutEvent)) {
        if (state == HandState::Retracting)
            setState(HandState::Hidden);
    } else if (event.isA(zp::kStepEvent)) {
        ++stateFrames;
        if (state == HandState::Striking && stateFrames >= kStrikeSteps)
            setState(HandState::Retracting);
    }
    return 0;
}

} // namespace ttj
