/*
 * Tests the two axes separately; boxes overlap only when both intervals do.
 */
#include "engine/world/Box.hpp"

namespace zp {

namespace {
bool intervalsOverlap(float aStart, float aLength, float bStart, float bLength)
{
    // Touching counts: 0 to 2 meets 2 to 5.
    return (bStart <= aStart && aStart <= bStart + bLength) || (aStart <= bStart && bStart <= aStart + aLength);
}
}

bool boxesOverlap(const Box& a, const Box& b)
{
    return intervalsOverlap(a.corner.x, a.width, b.corner.x, b.width) &&
           intervalsOverlap(a.corner.y, a.height, b.corner.y, b.height);
}

} // namespace zp
