#pragma once

#include "engine/events/Event.hpp"
#include "engine/world/Vector.hpp"

namespace zp {

class Object;

/// Sent to a moving object and then to the object it would overlap at position.
class EventCollision : public Event {
public:
    static constexpr const char* kType = kCollisionEvent;

    EventCollision();

    Vector position;
    Object* object1 = nullptr; ///< the mover
    Object* object2 = nullptr; ///< the object it ran into
};

} // namespace zp
