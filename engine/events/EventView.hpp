#pragma once

#include "engine/events/Event.hpp"

#include <string>

namespace zp {

/// Addresses the text views labelled tag: adds value to theirs, or replaces it.
class EventView : public Event {
public:
    static constexpr const char* kType = kViewEvent;

    EventView();

    std::string tag;
    int value = 0;
    bool delta = false;
};

} // namespace zp
