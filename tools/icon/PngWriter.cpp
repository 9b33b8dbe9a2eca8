/*
 * Packs an RGBA picture into a PNG held wholly in memory, then writes it to disk in one go. The
 * rows are joined into one buffer and deflated as a single stream, and each chunk is framed with
 * its length and checksum. A failed compression returns before the output file is opened, so an
 * existing file is left as it was.
 */
#include "tools/icon/PngWriter.hpp"

#include <zlib.h>

#include <array>
#include <fstream>
#include <string>

namespace zp::icon {

namespace {
void putBigEndian(std::string& out, std::uint32_t value)
{
    // The highest byte goes first whatever the machine's own order: 256 becomes 0, 0, 1, 0.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void putChunk(std::string& out, const char* type, const std::string& body)
{
    // The length counts the body alone, while the checksum below covers the type and the body.
    putBigEndian(out, static_cast<std::uint32_t>(body.size()));
    const std::string typed = std::string(type, 4) + body;
    out += typed;
    const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
    putBigEndian(out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(typed.size()))));
}
} // namespace

RgbaImage::RgbaImage(int pixelsWide, int pixelsHigh)
    : width(pixelsWide), height(pixelsHigh),
      pixels(static_cast<std::size_t>(pixelsWide) * static_cast<std::size_t>(pixelsHigh) * 4, 0)
{
}

bool writePng(const RgbaImage& image, const std::filesystem::path& path)
{
    // Each row starts with its filter type, 0: the bytes as they are.
    std::string raw;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back('\0');
        raw.append(reinterpret_cast<const char*>(&image.pixels[y * rowBytes]), rowBytes);
    }
    // compressBound gives the worst case; compress2 then puts the true size in packedSize, and the
    // buffer is cut to it.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(image.width));
    putBigEndian(header, static_cast<std::uint32_t>(image.height));
    // A list of bytes, since a string literal would end at its first zero.
    header += std::string{8, 6, 0, 0, 0}; // 8 bits a sample, RGBA, deflate, adaptive filters, no interlace

    std::string file = "\x89PNG\r\n\x1a\n";
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", packed);
    putChunk(file, "IEND", "");
    std::ofstream out(path, std::ios::binary);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

} // namespace zp::icon
