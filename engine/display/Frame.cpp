#include "engine/display/Frame.hpp"

#include "engine/core/LogManager.hpp"
#include "engine/display/DisplayManager.hpp"

namespace zp {

Frame::Frame(int frameWidth, int frameHeight, std::string frameCharacters)
    : width(frameWidth), height(frameHeight), characters(std::move(frameCharacters))
{
}

void Frame::draw(Vector position, Color color) const
{
    if (characters.empty()) {
        LogManager::instance().logMessage("zp::Frame::draw(): Frame was empty");
        return;
    }
    DisplayManager& display = DisplayManager::instance();
    const float xOffset = static_cast<float>(width / 2);
    const float yOffset = static_cast<float>(height / 2);
    // A frame built by hand may hold fewer characters than its size claims; never read past them.
    const std::size_t available = characters.size();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const std::size_t index =
                static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column);
            if (index >= available)
                return;
            const Vector cell{position.x + static_cast<float>(column) - xOffset,
                              position.y + static_cast<float>(row) - yOffset};
            display.drawCh(cell, characters[index], color);
        }
    }
}

} // namespace zp
