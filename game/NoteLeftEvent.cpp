/*
 * Stamps the event's type and stores the departed note's id.
 */
#include "game/NoteLeftEvent.hpp"

namespace ttj {

NoteLeftEvent::NoteLeftEvent(int leftNoteId) : noteId(leftNoteId)
{
    setType(kType);
}

} // namespace ttj
