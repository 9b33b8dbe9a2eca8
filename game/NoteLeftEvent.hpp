#pragma once

#include "engine/events/Event.hpp"

namespace ttj {

// Raised by a note that left the world unstruck, with its id: its level counts it as missed.
class NoteLeftEvent : public zp::Event {
public:
    static constexpr const char* kType = zp::kNoteLeftEvent;

    explicit NoteLeftEvent(int leftNoteId = 0);

    int noteId = 0;
};

} // namespace ttj
