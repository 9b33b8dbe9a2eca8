#pragma once

#include "engine/world/ObjectList.hpp"

#include <memory>
#include <string>

namespace zp {

/// One screen of the game. A scene owns only the list of its objects, never the objects:
/// the world does. Scenes are singletons and are never destroyed through this base.
class Scene {
public:
    /// Creates the scene's objects; 0 on success.
    virtual int load() = 0;
    /// Schedules the scene's objects for deletion and releases the list; 0 on success.
    virtual int unload() = 0;

    const std::string& getName() const { return name; }
    /// The loaded scene's objects, or none while it is not loaded.
    ObjectList* getObjects() { return objects.get(); }

    /// Appends to the scene's list when it has one with room; returns whether it did.
    bool addObject(Object* object);
    /// Removes the first entry equal to object, if the scene has a list.
    void removeObject(Object* object);

protected:
    explicit Scene(std::string sceneName = "");
    ~Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The common load and unload steps: a fresh, empty list; every listed object scheduled
    /// for deletion, in list order, and the list released.
    void createObjectList();
    void releaseObjects();

private:
    std::string name;
    std::unique_ptr<ObjectList> objects;
};

} // namespace zp
