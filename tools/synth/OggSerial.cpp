/*
 * Reads a whole Ogg file into memory, walks it page by page while patching each header, and writes
 * the result back over the same path. The file is reopened for writing only after the walk has
 * ended exactly on the last byte, so a file that does not parse as pages stays untouched. Each
 * page's new checksum covers its new serial, which fixes the order of the writes inside the loop.
 */
#include "tools/synth/OggSerial.hpp"

#include <array>
#include <fstream>
#include <iterator>
#include <vector>

namespace synth {

namespace {

constexpr std::size_t kHeaderSize = 27;
constexpr std::size_t kSerialAt = 14;
constexpr std::size_t kChecksumAt = 22;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::uint32_t kPolynomial = 0x04c11db7u;

// Lowest byte first, whatever the host's byte order: 0x12345678 is stored as 78 56 34 12.
void writeLittleEndian(unsigned char* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

} // namespace

// Ogg's CRC-32: polynomial 0x04c11db7, not reflected, starting from 0, over the page with its
// checksum field zeroed.
std::uint32_t OggSerial::pageChecksum(const unsigned char* page, std::size_t length)
{
    // Built once, on the first call. Entry i is the remainder left by a top byte of i: for i = 1,
    // seven shifts bring the bit to the top and the eighth drops it and leaves the polynomial
    // itself.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                r = (r & 0x80000000u) != 0 ? (r << 1) ^ kPolynomial : r << 1;
            entries[i] = r;
        }
        return entries;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < length; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ page[i]) & 0xffu];
    return crc;
}

bool OggSerial::set(const std::string& path, std::uint32_t serial)
{
    std::vector<unsigned char> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return false;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::size_t at = 0;
    while (at + kHeaderSize <= bytes.size()) {
        unsigned char* page = bytes.data() + at;
        if (page[0] != 'O' || page[1] != 'g' || page[2] != 'g' || page[3] != 'S')
            return false;
        const std::size_t segments = page[kSegmentCountAt];
        // The segment table must lie within the buffer before its bytes are summed below.
        if (at + kHeaderSize + segments > bytes.size())
            return false;
        std::size_t length = kHeaderSize + segments;
        // Each table entry gives the size of one segment, 0 to 255 bytes, so the entries 255, 255,
        // 10 mean 520 bytes of body after the table.
        for (std::size_t s = 0; s < segments; ++s)
            length += page[kHeaderSize + s];
        if (at + length > bytes.size())
            return false;
        writeLittleEndian(page + kSerialAt, serial);
        // The checksum is defined over a page whose checksum field is zero, so the old value must
        // be cleared before pageChecksum() runs.
        writeLittleEndian(page + kChecksumAt, 0);
        writeLittleEndian(page + kChecksumAt, pageChecksum(page, length));
        at += length;
    }
    // Leftover bytes, too few for another header, also count as failure.
    if (at != bytes.size())
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace synth
