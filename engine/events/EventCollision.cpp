#include "engine/events/EventCollision.hpp"

#include "engine/core/EngineConstants.hpp"

namespace zp {

EventCollision::EventCollision()
{
    setType(kCollisionEvent);
}

} // namespace zp
