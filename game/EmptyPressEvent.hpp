#pragma once

#include "engine/events/Event.hpp"

namespace ttj {

inline constexpr const char* kEmptyPressEvent = "zp::empty_press";

// Raised by a zone whose key was pressed while none of the level's notes overlapped it.
class EmptyPressEvent : public zp::Event {
public:
    static constexpr const char* kType = kEmptyPressEvent;

    explicit EmptyPressEvent(int zoneNumber = 0);

    int zone = 0;
};

} // namespace ttj
