#include "engine/events/EventKeyboard.hpp"

#include "engine/core/EngineConstants.hpp"

namespace zp {

EventKeyboard::EventKeyboard(Key pressedKey, KeyAction keyAction) : key(pressedKey), action(keyAction)
{
    setType(kKeyboardEvent);
}

} // namespace zp
