#pragma once

#include "engine/events/Event.hpp"

namespace zp {

/// Sent to an object whose move took it from inside the world boundary to outside it.
class EventOut : public Event {
public:
    static constexpr const char* kType = kOutEvent;

    EventOut();
};

} // namespace zp
