#include "game/NoteLeftEvent.hpp"

#include "engine/core/EngineConstants.hpp"

namespace ttj {

NoteLeftEvent::NoteLeftEvent()
{
    setType(zp::kNoteLeftEvent);
}

} // namespace ttj
