/*
 * Fills a fixed array of frames from the front and draws from the filled part only. The animation
 * step draws through the same bounds check, then moves the caller's counters.
 */
#include "engine/display/Sprite.hpp"

#include "engine/core/LogManager.hpp"

#include <algorithm>

namespace zp {

namespace {
constexpr int kFrozen = -1;
}

Sprite::Sprite(int capacity)
    : frameCapacity(std::max(capacity, 0)), frames(std::make_unique<Frame[]>(static_cast<std::size_t>(frameCapacity)))
{
}

int Sprite::addFrame(const Frame& frame)
{
    if (frameCount >= frameCapacity) {
        LogManager::instance().logMessage("zp::Sprite::addFrame(): Frame array is full");
        return -1;
    }
    frames[static_cast<std::size_t>(frameCount)] = frame;
    ++frameCount;
    return 0;
}

void Sprite::draw(int frameIndex, Vector position) const
{
    if (frameIndex < 0 || frameIndex >= frameCount) {
        LogManager::instance().logMessage("zp::Sprite::draw(): Frame index out of bounds");
        return;
    }
    frames[static_cast<std::size_t>(frameIndex)].draw(position, color);
}

int drawAnimated(const Sprite* sprite, int& frameIndex, int& slowdownCount, Vector position)
{
    if (sprite == nullptr)
        return -1;
    const int shown = frameIndex;
    sprite->draw(shown, position);
    if (slowdownCount == kFrozen)
        return 0;

    int count = slowdownCount + 1;
    // With a slowdown of 3 and a count of 0, three draws raise the count to 1, 2 and 3, and the
    // third moves on one frame, or from the last frame back to 0. A slowdown of 0 or 1 advances on
    // every draw.
    if (count >= sprite->getSlowdown()) {
        frameIndex = shown + 1 < sprite->getFrameCount() ? shown + 1 : 0;
        count = 0;
    }
    slowdownCount = count;
    return 0;
}

} // namespace zp
