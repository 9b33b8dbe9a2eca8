#pragma once

#include "engine/display/Color.hpp"
#include "engine/display/Frame.hpp"
#include "engine/world/Vector.hpp"

#include <memory>
#include <string>

namespace zp {

/// Named character art: equally sized frames in one colour. Shared by every object showing
/// it, so the animation state lives in the objects, not here.
class Sprite {
public:
    /// The frame array is allocated once, with this capacity (none when negative), and never grows.
    explicit Sprite(int capacity);

    int getWidth() const { return width; }
    void setWidth(int columns) { width = columns; }
    int getHeight() const { return height; }
    void setHeight(int rows) { height = rows; }
    int getFrameCapacity() const { return frameCapacity; }
    int getFrameCount() const { return frameCount; }
    Color getColor() const { return color; }
    void setColor(Color newColor) { color = newColor; }
    int getSlowdown() const { return slowdown; }
    void setSlowdown(int draws) { slowdown = draws; }
    const std::string& getLabel() const { return label; }
    void setLabel(const std::string& name) { label = name; }

    const Frame& getFrame(int index) const { return frames[static_cast<std::size_t>(index)]; }
    /// Logs and drops the frame when the array is full.
    int addFrame(const Frame& frame);

    /// Draws frame frameIndex centred on position; logs an index outside the frames.
    void draw(int frameIndex, Vector position) const;

private:
    int width = 0;
    int height = 0;
    int frameCapacity = 0;
    int frameCount = 0;
    Color color = Color::White;
    int slowdown = 0;
    std::unique_ptr<Frame[]> frames;
    std::string label;
};

/// One animation step of an object: draws its frame, then advances frameIndex once
/// slowdownCount reaches the sprite's slowdown (-1 freezes it). -1 without a sprite.
int drawAnimated(const Sprite* sprite, int& frameIndex, int& slowdownCount, Vector position);

} // namespace zp
