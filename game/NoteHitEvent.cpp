#include "game/NoteHitEvent.hpp"

#include "engine/core/EngineConstants.hpp"

NoteHitEvent::NoteHitEvent(int struckNoteId) : noteId(struckNoteId)
{
    setType(zp::kNoteHitEvent);
}
