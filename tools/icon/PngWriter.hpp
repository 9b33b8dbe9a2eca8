#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zp::icon {

// An 8-bit RGBA picture, rows from the top, written as a PNG without time stamps or other
// chunks that would make two builds differ.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4 bytes

    RgbaImage(int pixelsWide, int pixelsHigh);
    std::uint8_t* at(int x, int y)
    {
        return &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                       4];
    }
};

bool writePng(const RgbaImage& image, const std::filesystem::path& path);

} // namespace zp::icon
