/*
 * Gives the event its type name, the only information it carries.
 */
#include "engine/events/EventOut.hpp"

namespace zp {

EventOut::EventOut()
{
    setType(kType);
}

} // namespace zp
