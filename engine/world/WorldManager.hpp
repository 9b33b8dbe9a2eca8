#pragma once

#include "engine/core/Manager.hpp"
#include "engine/world/Box.hpp"
#include "engine/world/ObjectList.hpp"
#include "engine/world/Vector.hpp"

#include <string>

namespace zp {

class Event;
class Object;

// Owns every object: gives ids, delivers broadcasts, moves and collides objects once per
// frame and destroys the ones scheduled for deletion at the end of that frame's update.
class WorldManager : public Manager {
public:
    static WorldManager& instance();

    // Boundary and view become the 80 x 24 grid; ids restart at 0.
    int startUp() override;
    // Destroys every object still in the world.
    void shutDown() override;

    // Called only by Object's constructor and destructor.
    int takeNextId() { return nextId++; }
    void registerObject(Object* object);
    void unregisterObject(Object* object);

    // The object stays live until the end of the next update(); scheduling twice deletes once.
    void scheduleDeletion(Object* object);

    // Delivers the event once to every object present when delivery starts, in creation order.
    void broadcast(const Event& event);

    ObjectList objectsWithType(const std::string& type) const;

    // Moves every object by its velocity, then destroys the scheduled ones.
    void update();

    // Moves object to where unless a Solid overlap refuses it; sends collision and out events.
    int tryMove(Object& object, Vector where);
    // The objects that object would overlap at where.
    ObjectList findCollisions(const Object& object, Vector where) const;

    const ObjectList& getUpdates() const { return updates; }
    const ObjectList& getDeletions() const { return deletions; }
    const Box& getBoundary() const { return boundary; }
    void setBoundary(const Box& extent) { boundary = extent; }
    const Box& getView() const { return view; }
    void setView(const Box& shown) { view = shown; }

private:
    WorldManager() = default;

    void moveAll();
    void destroyScheduled();

    ObjectList updates;
    ObjectList deletions;
    int nextId = 0;
    Box boundary;
    Box view;
};

} // namespace zp
