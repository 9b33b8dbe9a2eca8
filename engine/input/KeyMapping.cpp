/*
 * Translates SFML key codes into the engine's own. Letters, the digits 1 to 9 and the function
 * keys are mapped by their offset within a run, which relies on both enums listing them
 * consecutively in the same order. Other keys are matched one by one, and a key with no match
 * becomes Key::Undefined.
 */
#include "engine/input/KeyMapping.hpp"

#include <SFML/Config.hpp>

namespace zp::detail {

namespace {

using SfKey = sf::Keyboard::Key;

#if SFML_VERSION_MAJOR >= 3
constexpr SfKey kSfmlGrave = SfKey::Grave;
#else
constexpr SfKey kSfmlGrave = SfKey::Tilde;
#endif

// Offset of code from first within a run of consecutive SFML codes, or -1 outside it.
int offsetIn(SfKey code, SfKey first, SfKey last)
{
    const int value = static_cast<int>(code);
    if (value < static_cast<int>(first) || value > static_cast<int>(last))
        return -1;
    return value - static_cast<int>(first);
}

Key shifted(Key first, int offset)
{
    return static_cast<Key>(static_cast<int>(first) + offset);
}

Key singleKey(SfKey code)
{
    switch (code) {
    case SfKey::Space: return Key::Space;
    case SfKey::Enter: return Key::Enter;
    case SfKey::Escape: return Key::Escape;
    case SfKey::Tab: return Key::Tab;
    case SfKey::Left: return Key::LeftArrow;
    case SfKey::Right: return Key::RightArrow;
    case SfKey::Up: return Key::UpArrow;
    case SfKey::Down: return Key::DownArrow;
    case SfKey::Pause: return Key::Pause;
    case kSfmlGrave: return Key::Grave;
    case SfKey::Period: return Key::Period;
    case SfKey::Comma: return Key::Comma;
    case SfKey::Slash: return Key::Slash;
    case SfKey::LControl: return Key::LeftControl;
    case SfKey::RControl: return Key::RightControl;
    case SfKey::LShift: return Key::LeftShift;
    case SfKey::RShift: return Key::RightShift;
    default: return Key::Undefined;
    }
}

} // namespace

Key toKey(SfKey code)
{
    // SfKey::C lies 2 past SfKey::A, so it becomes 31 + 2 = 33, which is Key::C.
    if (const int letter = offsetIn(code, SfKey::A, SfKey::Z); letter >= 0)
        return shifted(Key::A, letter);
    if (const int digit = offsetIn(code, SfKey::Num1, SfKey::Num9); digit >= 0)
        return shifted(Key::Num1, digit);
    // Handled apart from the run because SFML places Num0 before Num1, while the engine places it
    // after Num9.
    if (code == SfKey::Num0)
        return Key::Num0;
    if (const int function = offsetIn(code, SfKey::F1, SfKey::F12); function >= 0)
        return shifted(Key::F1, function);
    return singleKey(code);
}

} // namespace zp::detail
