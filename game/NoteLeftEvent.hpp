#pragma once

#include "engine/events/Event.hpp"

namespace ttj {

// Raised by a note that left the world unstruck: receivers learn only that one note was missed.
class NoteLeftEvent : public zp::Event {
public:
    static constexpr const char* kType = zp::kNoteLeftEvent;

    NoteLeftEvent();
};

} // namespace ttj
