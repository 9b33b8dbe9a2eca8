#pragma once

#include "engine/events/Event.hpp"

namespace ttj {

// Raised by a zone that struck a note; the note with this id takes itself out of play.
class NoteHitEvent : public zp::Event {
public:
    static constexpr const char* kType = zp::kNoteHitEvent;

    explicit NoteHitEvent(int struckNoteId = 0);

    int noteId = 0;
};

} // namespace ttj
