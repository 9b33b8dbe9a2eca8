#pragma once

#include "engine/world/Vector.hpp"

namespace zp {

/// An axis-aligned rectangle in cells; corner is its top-left.
struct Box {
    Vector corner;
    float width = 0.0f;
    float height = 0.0f;
};

/// Closed intervals: boxes that only touch along an edge or at a corner overlap.
/// Inline: collision searches call it for every pair of objects.
inline bool boxesOverlap(const Box& a, const Box& b)
{
    /// Bitwise operators: no branches to mispredict.
    const bool horizontal = ((b.corner.x <= a.corner.x) & (a.corner.x <= b.corner.x + b.width)) |
                            ((a.corner.x <= b.corner.x) & (b.corner.x <= a.corner.x + a.width));
    const bool vertical = ((b.corner.y <= a.corner.y) & (a.corner.y <= b.corner.y + b.height)) |
                          ((a.corner.y <= b.corner.y) & (b.corner.y <= a.corner.y + a.height));
    return horizontal & vertical;
}

} // namespace zp
