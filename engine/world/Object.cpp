/*
 * Ties an object's place in the WorldManager's list to its lifetime and supplies what the world
 * moves and collides. nextPosition only computes a target; the world stores it once the move is
 * accepted. worldBox shifts the box, kept relative to the position, into world cells.
 */
#include "engine/world/Object.hpp"

#include "engine/core/LogManager.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "engine/world/WorldManager.hpp"

#include <cmath>

namespace zp {

Object::Object()
{
    WorldManager& world = WorldManager::instance();
    // Taken before registering, because registerObject logs the id when the world is full.
    id = world.takeNextId();
    world.registerObject(this);
}

Object::~Object()
{
    WorldManager::instance().unregisterObject(this);
}

int Object::handleEvent(const Event&)
{
    return 0;
}

int Object::draw()
{
    return drawAnimated(sprite, frameIndex, slowdownCount, position);
}

void Object::setMotion(Vector velocity)
{
    speed = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y);
    // Zero velocity is kept as the direction, avoiding division by zero; {3, 4} gives speed 5 and
    // direction {0.6, 0.8}.
    direction = speed > 0.0f ? Vector{velocity.x / speed, velocity.y / speed} : velocity;
}

Vector Object::nextPosition() const
{
    return {position.x + speed * direction.x, position.y + speed * direction.y};
}

int Object::setSprite(const std::string& label)
{
    Sprite* found = ResourceManager::instance().findSprite(label);
    if (found == nullptr) {
        LogManager::instance().logMessage("zp::Object::setSprite(): Could not find sprite with label '%s'",
                                          label.c_str());
        return -1;
    }
    sprite = found;
    const float width = static_cast<float>(found->getWidth());
    const float height = static_cast<float>(found->getHeight());
    // A 4 by 2 sprite gets corner {-2, -1}.
    setBox(Box{Vector{-width / 2.0f, -height / 2.0f}, width, height});
    return 0;
}

Box worldBox(const Object& object, Vector where)
{
    const Box& box = object.getBox();
    return Box{where + box.corner, box.width, box.height};
}

Box worldBox(const Object& object)
{
    return worldBox(object, object.getPosition());
}

} // namespace zp
