#include "engine/world/WorldManager.hpp"

#include "engine/display/DisplayManager.hpp"
#include "engine/events/EventCollision.hpp"
#include "engine/events/EventOut.hpp"
#include "engine/world/Object.hpp"

#include <cmath>

namespace zp {

namespace {
// A move shorter than this is dropped, so very slow objects never move.
constexpr float kMinimumMove = 0.1f;

bool onDisplayGrid(Vector position, float columns, float rows)
{
    return position.x >= 0.0f && position.x <= columns && position.y >= 0.0f && position.y <= rows;
}
}

WorldManager& WorldManager::instance()
{
    static WorldManager manager;
    return manager;
}

int WorldManager::startUp()
{
    const DisplayManager& display = DisplayManager::instance();
    const Box grid{Vector{}, static_cast<float>(display.gridColumns()), static_cast<float>(display.gridRows())};
    boundary = grid;
    nextId = 0;
    view = grid;
    started = true;
    return 0;
}

void WorldManager::shutDown()
{
    const ObjectList snapshot = updates;
    for (Object* object : snapshot)
        delete object;
    updates.clear();
    deletions.clear();
    started = false;
}

void WorldManager::registerObject(Object* object)
{
    updates.append(object);
}

void WorldManager::unregisterObject(Object* object)
{
    updates.remove(object);
}

void WorldManager::scheduleDeletion(Object* object)
{
    if (!deletions.contains(object))
        deletions.append(object);
}

void WorldManager::broadcast(const Event& event)
{
    const ObjectList snapshot = updates;
    for (Object* object : snapshot)
        object->handleEvent(event);
}

ObjectList WorldManager::objectsWithType(const std::string& type) const
{
    ObjectList found;
    for (Object* object : updates)
        if (object->getType() == type)
            found.append(object);
    return found;
}

void WorldManager::update()
{
    moveAll();
    destroyScheduled();
}

void WorldManager::moveAll()
{
    // count is re-read on every pass: objects created by collision handlers move too.
    for (int i = 0; i < updates.getCount(); ++i) {
        Object& object = *updates[i];
        // The step is measured on the motion itself: the difference of the rounded positions
        // would make a 0.1-cell step longer than 0.1 at some places and shorter at others.
        const Vector step = object.getDirection() * object.getSpeed();
        if (std::hypot(step.x, step.y) > kMinimumMove)
            tryMove(object, object.nextPosition());
    }
}

void WorldManager::destroyScheduled()
{
    for (Object* object : deletions) {
        updates.remove(object);
        delete object;
    }
    deletions.clear();
}

ObjectList WorldManager::findCollisions(const Object& object, Vector where) const
{
    const DisplayManager& display = DisplayManager::instance();
    const float columns = static_cast<float>(display.gridColumns());
    const float rows = static_cast<float>(display.gridRows());
    const Box moved = worldBox(object, where);

    ObjectList collisions;
    for (Object* other : updates) {
        const Vector at = other->getPosition();
        const Box& box = other->getBox();
        const Box placed{at + box.corner, box.width, box.height};
        // Cheapest tests first: this runs for every pair of objects each frame.
        if (!boxesOverlap(moved, placed) || !onDisplayGrid(at, columns, rows) || other == &object)
            continue;
        if (other->getSolidity() != Solidity::Intangible)
            collisions.append(other);
    }
    return collisions;
}

int WorldManager::tryMove(Object& object, Vector where)
{
    const bool wasInside = boxesOverlap(worldBox(object), boundary);

    if (object.getSolidity() != Solidity::Intangible) {
        bool refused = false;
        for (Object* other : findCollisions(object, where)) {
            EventCollision collision;
            collision.position = where;
            collision.object1 = &object;
            collision.object2 = other;
            object.handleEvent(collision);
            other->handleEvent(collision);
            // Read after both handlers: either may have changed its solidity.
            if (object.getSolidity() == Solidity::Solid && other->getSolidity() == Solidity::Solid)
                refused = true;
        }
        if (refused)
            return -1;
    }

    object.setPosition(where);
    if (wasInside && !boxesOverlap(worldBox(object), boundary))
        object.handleEvent(EventOut{});
    return 0;
}

} // namespace zp
