#include "engine/events/EventMouse.hpp"

#include "engine/core/EngineConstants.hpp"

namespace zp {

EventMouse::EventMouse()
{
    setType(kMouseEvent);
}

} // namespace zp
