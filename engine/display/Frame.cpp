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
    const float left = position.x - static_cast<float>(width / 2);
    const float top = position.y - static_cast<float>(height / 2);
    const char* cell = characters.data();
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            display.drawCh({left + static_cast<float>(column), top + static_cast<float>(row)}, *cell++, color);
}

} // namespace zp
