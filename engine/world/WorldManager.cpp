#include "engine/world/WorldManager.hpp"

#include "engine/core/GameManager.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/core/Scene.hpp"
#include "engine/display/DisplayManager.hpp"
#include "engine/events/EventCollision.hpp"
#include "engine/events/EventOut.hpp"
#include "engine/world/Object.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zp {

namespace {
// A move shorter than this is dropped, so very slow objects never move.
constexpr float kMinimumMove = 0.1f;

const Box kNeverOverlaps{Vector{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()}, 0.0f,
                         0.0f};

bool onDisplayGrid(Vector position, float columns, float rows)
{
    return position.x >= 0.0f && position.x <= columns && position.y >= 0.0f && position.y <= rows;
}
} // namespace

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
    if (updates.isFull() && !makeRoom()) {
        LogManager::instance().logMessage("zp::WorldManager::registerObject(): World full, object %d not registered",
                                          object->getId());
        return;
    }
    updates.append(object);
    Object::countCollisionGeometryChange();
}

// An object scheduled for deletion is destroyed at the end of this frame's update anyway; until
// then it only takes the rest of the frame's events and moves. Letting the one scheduled last go
// now gives its place to the new object: a scene's objects find room while the scene it replaces
// waits for the end of the frame.
bool WorldManager::makeRoom()
{
    for (int i = deletions.getCount() - 1; i >= 0; --i) {
        if (updates.contains(deletions[i])) {
            updates.remove(deletions[i]);
            Object::countCollisionGeometryChange();
            return true;
        }
    }
    return false;
}

void WorldManager::unregisterObject(Object* object)
{
    updates.remove(object);
    Object::countCollisionGeometryChange();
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

ObjectList WorldManager::objectsWithType(const std::string& wanted) const
{
    ObjectList found;
    for (Object* object : updates)
        if (object->getType() == wanted)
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
            tryMoveAt(object, i, object.nextPosition());
    }
}

void WorldManager::destroyScheduled()
{
    // A scene's list never hears of deletions otherwise: an object that goes while its scene is
    // loaded would be scheduled for deletion a second time when the scene unloads.
    Scene* scene = GameManager::instance().getCurrentScene();
    for (Object* object : deletions) {
        updates.remove(object);
        if (scene != nullptr)
            scene->removeObject(object);
        delete object;
    }
    deletions.clear();
}

void WorldManager::takeCollider(const Object& object, int index) const
{
    const DisplayManager& display = DisplayManager::instance();
    const bool onGrid = onDisplayGrid(object.getPosition(), static_cast<float>(display.gridColumns()),
                                      static_cast<float>(display.gridRows()));
    // A box that cannot overlap anything: NaN fails every comparison of the overlap test.
    const Box placed = onGrid && object.getSolidity() != Solidity::Intangible ? worldBox(object) : kNeverOverlaps;
    const auto at = static_cast<std::size_t>(index);
    colliders.left[at] = placed.corner.x;
    colliders.top[at] = placed.corner.y;
    colliders.width[at] = placed.width;
    colliders.height[at] = placed.height;
}

void WorldManager::refreshColliders() const
{
    if (collidersTaken == Object::collisionGeometryChanges())
        return;
    for (int i = 0; i < updates.getCount(); ++i)
        takeCollider(*updates[i], i);
    collidersTaken = Object::collisionGeometryChanges();
}

void WorldManager::refreshMoverCollider(const Object& object, int index)
{
    if (collidersTaken + 1 != Object::collisionGeometryChanges())
        return; // something else changed too: everything is taken again at the next search
    takeCollider(object, index);
    collidersTaken = Object::collisionGeometryChanges();
}

ObjectList WorldManager::findCollisions(const Object& object, Vector where) const
{
    refreshColliders();
    const Box a = worldBox(object, where);
    const std::size_t count = static_cast<std::size_t>(updates.getCount());
    // First every overlap at once, without branches, then the few that hit, in list order.
    for (std::size_t i = 0; i < count; ++i) {
        const float bx = colliders.left[i], by = colliders.top[i];
        const float bw = colliders.width[i], bh = colliders.height[i];
        const bool horizontal =
            ((bx <= a.corner.x) & (a.corner.x <= bx + bw)) | ((a.corner.x <= bx) & (bx <= a.corner.x + a.width));
        const bool vertical =
            ((by <= a.corner.y) & (a.corner.y <= by + bh)) | ((a.corner.y <= by) & (by <= a.corner.y + a.height));
        overlaps[i] = static_cast<std::uint8_t>(horizontal & vertical);
    }
    ObjectList collisions;
    Object* const* objects = updates.begin();
    for (std::size_t i = 0; i < count; ++i)
        if (overlaps[i] != 0 && objects[i] != &object)
            collisions.append(objects[i]);
    return collisions;
}

int WorldManager::tryMove(Object& object, Vector where)
{
    Object* const* found = std::find(updates.begin(), updates.end(), &object);
    return tryMoveAt(object, found == updates.end() ? -1 : static_cast<int>(found - updates.begin()), where);
}

int WorldManager::tryMoveAt(Object& object, int index, Vector where)
{
    const bool wasInside = boxesOverlap(worldBox(object), boundary);

    if (object.getSolidity() != Solidity::Intangible) {
        bool refused = false;
        for (Object* other : findCollisions(object, where)) {
            if (object.wantsCollisionEvents() || other->wantsCollisionEvents()) {
                EventCollision collision;
                collision.position = where;
                collision.object1 = &object;
                collision.object2 = other;
                if (object.wantsCollisionEvents())
                    object.handleEvent(collision);
                if (other->wantsCollisionEvents())
                    other->handleEvent(collision);
            }
            // Read after both handlers: either may have changed its solidity.
            if (object.getSolidity() == Solidity::Solid && other->getSolidity() == Solidity::Solid)
                refused = true;
        }
        if (refused)
            return -1;
    }

    object.setPosition(where);
    if (index >= 0)
        refreshMoverCollider(object, index);
    if (wasInside && !boxesOverlap(worldBox(object), boundary))
        object.handleEvent(EventOut{});
    return 0;
}

} // namespace zp
