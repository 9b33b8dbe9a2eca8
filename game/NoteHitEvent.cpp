/*
 * Stamps the event's type and stores the struck note's id.
 */
#include "game/NoteHitEvent.hpp"

namespace ttj {

NoteHitEvent::NoteHitEvent(int struckNoteId) : noteId(struckNoteId)
{
    setType(kType);
}

} // namespace ttj
