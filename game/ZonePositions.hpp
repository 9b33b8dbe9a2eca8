#pragma once

#include "engine/world/Box.hpp"
#include "engine/world/Vector.hpp"
#include "game/NoteTiming.hpp"

#include <array>

namespace ttj {

// The centres of zones 1 to 4 (index 0 is zone 1), one table for the whole game. Every Level
// rewrites it from the view before creating its zones; every note reads its entry once.
extern std::array<zp::Vector, kZoneCount> zonePositions;

// Rewrites the four entries as fractions of the view: a shallow arc across its lower part.
void computeZonePositions(const zp::Box& view);

// Whether zone names one of the four zones (1 to 4).
inline bool isZoneNumber(int zone)
{
    return zone >= 1 && zone <= kZoneCount;
}

} // namespace ttj
