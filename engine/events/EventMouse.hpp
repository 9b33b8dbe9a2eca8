#pragma once

#include "engine/events/Event.hpp"
#include "engine/world/Vector.hpp"

namespace zp {

enum class MouseAction : int { None = -1, Clicked = 0, Moved = 1 };
enum class MouseButton : int { None = -1, Left = 0, Right = 1, Middle = 2, Extra1 = 3, Extra2 = 4 };

/// A button going down or the pointer moving; position is in grid cells, relative to the window.
class EventMouse : public Event {
public:
    static constexpr const char* kType = kMouseEvent;

    EventMouse();

    MouseAction action = MouseAction::None;
    MouseButton button = MouseButton::None;
    Vector position;
};

} // namespace zp
