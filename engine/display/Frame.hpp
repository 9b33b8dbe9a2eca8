#pragma once

#include "engine/display/Color.hpp"
#include "engine/world/Vector.hpp"

#include <string>

namespace zp {

/// One picture of a sprite: rows of characters, row after row from the top.
class Frame {
public:
    Frame() = default;
    Frame(int width, int height, std::string characters);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    const std::string& getCharacters() const { return characters; }

    /// Draws every character, spaces included, centred on position.
    void draw(Vector position, Color color) const;

private:
    int width = 0;
    int height = 0;
    std::string characters;
};

} // namespace zp
