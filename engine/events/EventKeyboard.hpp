#pragma once

#include "engine/events/Event.hpp"
#include "engine/input/Key.hpp"

namespace zp {

enum class KeyAction : int { Pressed = 0, Released = 1, Held = 2 };

/// A key going down, going up, or still down (Held: once per frame, from the frame of the press on).
class EventKeyboard : public Event {
public:
    static constexpr const char* kType = kKeyboardEvent;

    EventKeyboard(Key key, KeyAction action);

    Key key = Key::Undefined;
    KeyAction action = KeyAction::Pressed;
};

} // namespace zp
