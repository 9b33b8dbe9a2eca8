#pragma once

#include <cstdint>
#include <string>

namespace synth {

// Some SFML versions give each Ogg stream they write a random serial number, so two runs
// would write different bytes for the same sound. This rewrites the serial of every page of
// a single-stream Ogg file to a fixed value and recomputes the pages' checksums.
class OggSerial {
public:
    static bool set(const std::string& path, std::uint32_t serial);

private:
    static std::uint32_t pageChecksum(const unsigned char* page, std::size_t length);
};

} // namespace synth
