#include "engine/events/EventStep.hpp"

#include "engine/core/EngineConstants.hpp"

namespace zp {

EventStep::EventStep()
{
    setType(kStepEvent);
}

} // namespace zp
