/*
 * Sets the view type name that ViewObject checks before the tag.
 */
#include "engine/events/EventView.hpp"

namespace zp {

EventView::EventView()
{
    setType(kType);
}

} // namespace zp
