#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

// A plain 8-bit RGB picture, written as binary PPM (P6) so the Python driver can read it with
// nothing but the standard library.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 3, row by row

    void writePpm(std::ostream& out) const
    {
        out << "P6\n" << width << ' ' << height << "\n255\n";
        out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    }
};
