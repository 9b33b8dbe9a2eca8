#pragma once

namespace zp {

/// A position, direction or velocity in character-grid cells: x grows rightward, y downward.
struct Vector {
    float x = 0.0f;
    float y = 0.0f;
};

// clang-format off
inline Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y}; }
inline Vector operator-(Vector a, Vector b) { return {a.x - b.x, a.y - b.y}; }
inline Vector operator*(Vector v, float factor) { return {v.x * factor, v.y * factor}; }
inline bool operator==(Vector a, Vector b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(Vector a, Vector b) { return !(a == b); }
// clang-format on

} // namespace zp
