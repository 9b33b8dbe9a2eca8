#pragma once

#include "engine/events/Event.hpp"

namespace zp {

/// Sent once per frame, after input, with the number of frames completed before it.
class EventStep : public Event {
public:
    static constexpr const char* kType = kStepEvent;

    EventStep();

    int stepCount = 0;
};

} // namespace zp
