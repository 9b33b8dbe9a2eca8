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
    // Rows and columns off the window are passed over whole: a large frame mostly off screen
    // costs little more than its part on screen.
    for (int row = 0; row < height; ++row) {
        const std::size_t rowStart = static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
        if (rowStart >= available)
            return;
        const float y = position.y + static_cast<float>(row) - yOffset;
        if (!display.showsRow(y))
            continue;
        for (int column = 0; column < width; ++column) {
            const std::size_t index = rowStart + static_cast<std::size_t>(column);
            if (index >= available)
                return;
            const float x = position.x + static_cast<float>(column) - xOffset;
            if (display.showsColumn(x))
                display.drawCh({x, y}, characters[index], color);
        }
    }
}

} // namespace zp
