#include "engine/events/Event.hpp"

#include "engine/core/EngineConstants.hpp"

namespace zp {

Event::Event() : type(kUndefinedEvent) {}

} // namespace zp
