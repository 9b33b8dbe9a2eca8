#include "engine/events/EventView.hpp"

#include "engine/core/EngineConstants.hpp"

namespace zp {

EventView::EventView()
{
    setType(kViewEvent);
}

} // namespace zp
