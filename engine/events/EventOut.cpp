#include "engine/events/EventOut.hpp"

#include "engine/core/EngineConstants.hpp"

namespace zp {

EventOut::EventOut()
{
    setType(kOutEvent);
}

} // namespace zp
