#pragma once

#include "engine/world/Vector.hpp"

#include <ostream>

namespace zp {

// Lets failed expectations show vectors as "(x, y)" rather than raw bytes.
inline void PrintTo(const Vector& vector, std::ostream* out)
{
    *out << "(" << vector.x << ", " << vector.y << ")";
}

} // namespace zp
