#pragma once

#include "engine/world/Vector.hpp"

namespace zp {

// An axis-aligned rectangle in cells; corner is its top-left.
struct Box {
    Vector corner;
    float width = 0.0f;
    float height = 0.0f;
};

// Closed intervals: boxes that only touch along an edge or at a corner overlap.
bool boxesOverlap(const Box& a, const Box& b);

} // namespace zp
