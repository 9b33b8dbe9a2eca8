#pragma once

#include "engine/world/Box.hpp"
#include "engine/world/Solidity.hpp"
#include "engine/world/Vector.hpp"

#include <cstdint>
#include <string>

namespace zp {

class Event;
class Sprite;

/// Everything that lives in the world. An object registers itself with the WorldManager
/// when constructed and is owned by it from then on: schedule it for deletion, never delete it.
class Object {
public:
    static constexpr int kDefaultAltitude = 2;
    static constexpr float kDefaultBoxSize = 0.9f;

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Ignores every event; derived objects react to the type names they know.
    virtual int handleEvent(const Event& event);
    /// Draws the sprite's current frame and advances its animation; -1 without a sprite.
    virtual int draw();

    int getId() const { return id; }

    const std::string& getType() const { return type; }
    void setType(const std::string& name) { type = name; }

    int getAltitude() const { return altitude; }
    void setAltitude(int layer) { altitude = layer; }

    Vector getPosition() const { return position; }
    void setPosition(Vector where)
    {
        position = where;
        ++geometryChanges;
    }

    Vector getDirection() const { return direction; }
    void setDirection(Vector towards) { direction = towards; }
    float getSpeed() const { return speed; }
    void setSpeed(float cellsPerFrame) { speed = cellsPerFrame; }
    /// Splits a velocity into speed and a unit direction.
    void setMotion(Vector velocity);
    /// Where the object's motion takes it next frame.
    Vector nextPosition() const;

    Solidity getSolidity() const { return solidity; }
    void setSolidity(Solidity kind)
    {
        solidity = kind;
        ++geometryChanges;
    }

    /// Whether collision events are delivered to this object. Every object gets them unless it
    /// declares that its handler ignores them; the world then does not deliver them, which saves
    /// a heap of overlapping objects a million calls a frame. Moves are refused as before.
    bool wantsCollisionEvents() const { return collisionEvents; }
    void setWantsCollisionEvents(bool wanted) { collisionEvents = wanted; }

    Sprite* getSprite() const { return sprite; }
    /// Attaches the sprite registered under label and sizes the box to it, centred on the position.
    int setSprite(const std::string& label);

    int getFrameIndex() const { return frameIndex; }
    void setFrameIndex(int index) { frameIndex = index; }
    int getSlowdownCount() const { return slowdownCount; }
    void setSlowdownCount(int count) { slowdownCount = count; }

    const Box& getBox() const { return box; }
    void setBox(const Box& bounds)
    {
        box = bounds;
        ++geometryChanges;
    }

private:
    // The world keeps a copy of what collision searches look at while this count stands still.
    friend class WorldManager;

    // Counts every change, to any object, of what collision searches look at (position, box,
    // solidity) and of the world's membership.
    static std::uint64_t collisionGeometryChanges() { return geometryChanges; }
    static void countCollisionGeometryChange() { ++geometryChanges; }

    inline static std::uint64_t geometryChanges = 0;

    int id = 0;
    int altitude = kDefaultAltitude;
    std::string type;
    Vector position;
    Vector direction;
    float speed = 0.0f;
    Solidity solidity = Solidity::Solid;
    bool collisionEvents = true;
    Sprite* sprite = nullptr;
    int frameIndex = 0;
    int slowdownCount = 0;
    Box box{Vector{}, kDefaultBoxSize, kDefaultBoxSize};
};

/// The object's box placed at where (its own position when where is left out).
Box worldBox(const Object& object, Vector where);
Box worldBox(const Object& object);

} // namespace zp
