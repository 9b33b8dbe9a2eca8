/*
 * Marks the record as a mouse event; senders fill the fields.
 */
#include "engine/events/EventMouse.hpp"

namespace zp {

EventMouse::EventMouse()
{
    setType(kType);
}

} // namespace zp
