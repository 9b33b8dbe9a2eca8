#pragma once

#include "engine/world/Object.hpp"

namespace ttj {

// The player's figure at the bottom centre of a level: a picture that ignores every event.
class Player : public zp::Object {
public:
    // Rows assumed when the player sprite is missing, so the figure's place stays inside the view.
    static constexpr int kFallbackHeight = 4;

    Player();

    // The sprite's height in rows, or the fallback when there is no sprite.
    int figureHeight() const;
};

} // namespace ttj
