/*
 * Sets up the player's picture and reports its height, asking the sprite on each call.
 */
#include "game/Player.hpp"

#include "engine/display/Sprite.hpp"

namespace ttj {

namespace {
constexpr const char* kPlayerType = "Player";
constexpr const char* kPlayerSpriteLabel = "player";
constexpr int kPlayerAltitude = 1;
} // namespace

Player::Player()
{
    setType(kPlayerType);
    setSolidity(zp::Solidity::Intangible);
    setAltitude(kPlayerAltitude);
    // The result is not checked here, since figureHeight() tests for a missing sprite itself.
    setSprite(kPlayerSpriteLabel);
}

int Player::figureHeight() const
{
    const zp::Sprite* figure = getSprite();
    return figure != nullptr ? figure->getHeight() : kFallbackHeight;
}

} // namespace ttj
