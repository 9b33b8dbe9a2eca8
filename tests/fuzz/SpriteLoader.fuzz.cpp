// Feeds arbitrary bytes through the real sprite loader into the real ResourceManager.

#include "engine/display/Sprite.hpp"
#include "engine/resources/ResourceManager.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Writes each input to a file, loads it as a sprite and aborts if the return code, the lookup and
// the sprite count disagree or the stored sprite breaks its invariants. The path holds the process
// id and is built once, so parallel fuzzing processes do not overwrite each other's input.
const std::string& inputFile()
{
    static const std::string name = "/tmp/zephrin-fuzz-sprite-" + std::to_string(getpid()) + ".txt";
    return name;
}

// What a stored sprite must satisfy, whatever the file said.
void checkInvariants(const zp::Sprite& sprite)
{
    if (sprite.getFrameCount() < 0 || sprite.getFrameCount() > sprite.getFrameCapacity())
        std::abort();
    for (int i = 0; i < sprite.getFrameCount(); ++i) {
        const zp::Frame& frame = sprite.getFrame(i);
        // Widened before multiplying, because 65536 x 65536 is 4294967296, which a 32-bit int
        // cannot hold.
        const long long cells = static_cast<long long>(frame.getWidth()) * frame.getHeight();
        if (frame.getWidth() != sprite.getWidth() || frame.getHeight() != sprite.getHeight())
            std::abort();
        // A frame without characters passes whatever its size; any other must hold exactly width x
        // height of them.
        if (!frame.getCharacters().empty() && static_cast<long long>(frame.getCharacters().size()) != cells)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        // The enclosing block closes the stream, so the bytes are on disk before the loader opens
        // the file.
        std::ofstream file(inputFile(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    zp::ResourceManager& resources = zp::ResourceManager::instance();
    resources.startUp();
    const int before = resources.getSpriteCount();
    const int result = resources.loadSprite(inputFile(), "fuzz");
    zp::Sprite* sprite = resources.findSprite("fuzz");
    if ((result == 0) != (sprite != nullptr) || resources.getSpriteCount() != before + (result == 0 ? 1 : 0))
        std::abort();
    if (sprite != nullptr)
        checkInvariants(*sprite);
    resources.shutDown(); // frees the sprite: every input starts from an empty table
    return 0;
}
