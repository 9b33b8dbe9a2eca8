#include "game/NoteLeftEvent.hpp"

#include "engine/core/EngineConstants.hpp"

NoteLeftEvent::NoteLeftEvent()
{
    setType(zp::kNoteLeftEvent);
}
