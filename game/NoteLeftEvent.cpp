#include "game/NoteLeftEvent.hpp"

#include "engine/core/EngineConstants.hpp"

namespace ttj {

NoteLeftEvent::NoteLeftEvent(int leftNoteId) : noteId(leftNoteId)
{
    setType(zp::kNoteLeftEvent);
}

} // namespace ttj
