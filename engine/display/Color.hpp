#pragma once

#include <array>
#include <cstdint>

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

struct ColorRgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

/// How each Color looks on screen, in the enumeration's order.
inline constexpr std::array<ColorRgb, 8> kColorRgb = {{
    {0, 0, 0},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

} // namespace zp
