#pragma once

namespace zp {

/// How an object takes part in collisions.
enum class Solidity : int {
    Solid = 0,      // collides; two Solid objects never overlap by moving
    Permeable = 1,  // collides, but never blocks a move
    Intangible = 2, // takes no part in collisions at all
};

} // namespace zp
