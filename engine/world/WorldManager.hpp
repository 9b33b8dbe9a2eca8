#pragma once

#include "engine/core/Manager.hpp"
#include "engine/world/Box.hpp"
#include "engine/world/ObjectList.hpp"
#include "engine/world/Vector.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace zp {

class Event;
class Object;

/// Owns every object: gives ids, delivers broadcasts, moves and collides objects once per
/// frame and destroys the ones scheduled for deletion at the end of that frame's update.
class WorldManager : public Manager {
public:
    static WorldManager& instance();

    /// Boundary and view become the 80 x 24 grid; ids restart at 0.
    int startUp() override;
    /// Destroys every object still in the world.
    void shutDown() override;

    /// The object stays live until the end of the next update(); scheduling twice deletes once.
    void scheduleDeletion(Object* object);

    /// Delivers the event once to every object present when delivery starts, in creation order.
    void broadcast(const Event& event);

    ObjectList objectsWithType(const std::string& wanted) const;

    /// Moves every object by its velocity, then destroys the scheduled ones.
    void update();

    /// Moves object to where unless a Solid overlap refuses it; sends collision and out events.
    int tryMove(Object& object, Vector where);
    /// The objects that object would overlap at where.
    ObjectList findCollisions(const Object& object, Vector where) const;

    const ObjectList& getUpdates() const { return updates; }
    const ObjectList& getDeletions() const { return deletions; }
    const Box& getBoundary() const { return boundary; }
    void setBoundary(const Box& extent) { boundary = extent; }
    const Box& getView() const { return view; }
    void setView(const Box& shown) { view = shown; }

private:
    // An object joins the world in its constructor and leaves it in its destructor.
    friend class Object;

    WorldManager() = default;

    int takeNextId() { return nextId++; }
    // A full world takes a new object in place of one scheduled for deletion, which then leaves
    // the world at once; with none such, the object is not registered and this is logged.
    void registerObject(Object* object);
    void unregisterObject(Object* object);
    // Takes the object scheduled for deletion last out of updates; false when there is none.
    bool makeRoom();

    // tryMove for the object at index of updates, known to the caller.
    int tryMoveAt(Object& object, int index, Vector where);

    // What a collision search needs of the objects of updates, index for index: each one's box
    // at its position, and whether it can be found at all (not Intangible, position on the
    // display grid; others get an empty box far away). Kept as separate arrays so that the
    // search runs through them with vector instructions.
    struct Colliders {
        std::array<float, ObjectList::kMaxObjects> left{};
        std::array<float, ObjectList::kMaxObjects> top{};
        std::array<float, ObjectList::kMaxObjects> width{};
        std::array<float, ObjectList::kMaxObjects> height{};
    };

    void moveAll();
    void destroyScheduled();
    // Brings the colliders up to date when some object changed since they were taken.
    void refreshColliders() const;
    void takeCollider(const Object& object, int index) const;
    // After a move that was the only change since the colliders were taken, updates the
    // mover's entry alone instead of taking all of them again.
    void refreshMoverCollider(const Object& object, int index);

    ObjectList updates;
    ObjectList deletions;
    int nextId = 0;
    Box boundary;
    Box view;
    // A copy of every object's collision geometry, so that a search does not chase 1000
    // pointers; valid while the objects' change count equals collidersTaken.
    mutable Colliders colliders;
    mutable std::array<std::uint8_t, ObjectList::kMaxObjects> overlaps{};
    mutable std::uint64_t collidersTaken = ~std::uint64_t{0};
};

} // namespace zp
