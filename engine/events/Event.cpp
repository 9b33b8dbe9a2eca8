#include "engine/events/Event.hpp"

namespace zp {

Event::Event() : type(kType) {}

} // namespace zp
