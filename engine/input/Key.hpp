#pragma once

namespace zp {

/// The engine's key codes. Game code compares against these only and never sees SFML's.
/// The digits follow the keyboard's top row: Num1 first, Num0 last.
enum class Key : int {
    Undefined = -1,
    Space = 0,
    Enter = 1,
    Escape = 2,
    Tab = 3,
    LeftArrow = 4,
    RightArrow = 5,
    UpArrow = 6,
    DownArrow = 7,
    Pause = 8,
    Grave = 11,
    Period = 12,
    Comma = 13,
    Slash = 14,
    LeftControl = 15,
    RightControl = 16,
    LeftShift = 17,
    RightShift = 18,
    // clang-format off
    F1 = 19, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A = 31, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num1 = 57, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    // clang-format on
    Num0 = 66,
};

} // namespace zp
