/*
 * Replaces the base type name, so as() recognises a collision record.
 */
#include "engine/events/EventCollision.hpp"

namespace zp {

EventCollision::EventCollision()
{
    setType(kType);
}

} // namespace zp
