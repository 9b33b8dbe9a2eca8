#pragma once

namespace zp {

/// The eight colours of the character grid; the sprite file's colour words use the same order.
enum class Color : int {
    Black = 0,
    Red = 1,
    Green = 2,
    Yellow = 3,
    Blue = 4,
    Magenta = 5,
    Cyan = 6,
    White = 7,
};

} // namespace zp
