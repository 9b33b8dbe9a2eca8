/*
 * Tags a new event with its type and the zone's number.
 */
#include "game/EmptyPressEvent.hpp"

namespace ttj {

EmptyPressEvent::EmptyPressEvent(int zoneNumber) : zone(zoneNumber)
{
    setType(kType);
}

} // namespace ttj
