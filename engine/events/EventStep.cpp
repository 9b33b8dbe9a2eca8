/*
 * Sets the step type name; stepCount stays 0 until assigned.
 */
#include "engine/events/EventStep.hpp"

namespace zp {

EventStep::EventStep()
{
    setType(kType);
}

} // namespace zp
