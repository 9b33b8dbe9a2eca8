#include "game/NoteHitEvent.hpp"

#include "engine/core/EngineConstants.hpp"

namespace ttj {

NoteHitEvent::NoteHitEvent(int struckNoteId) : noteId(struckNoteId)
{
    setType(zp::kNoteHitEvent);
}

} // namespace ttj
