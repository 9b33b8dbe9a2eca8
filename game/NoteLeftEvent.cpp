#include "game/NoteLeftEvent.hpp"

namespace ttj {

NoteLeftEvent::NoteLeftEvent()
{
    setType(kType);
}

} // namespace ttj
