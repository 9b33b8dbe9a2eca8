/*
 * Stores the key and action under the keyboard type name.
 */
#include "engine/events/EventKeyboard.hpp"

namespace zp {

EventKeyboard::EventKeyboard(Key pressedKey, KeyAction keyAction) : key(pressedKey), action(keyAction)
{
    setType(kType);
}

} // namespace zp
