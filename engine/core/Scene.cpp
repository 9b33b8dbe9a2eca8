/*
 * Keeps a scene's object list, which exists only between createObjectList and releaseObjects;
 * outside that span addObject returns false.
 */
#include "engine/core/Scene.hpp"

#include "engine/world/WorldManager.hpp"

namespace zp {

Scene::Scene(std::string sceneName) : name(std::move(sceneName)) {}

bool Scene::addObject(Object* object)
{
    if (!objects || objects->isFull())
        return false;
    objects->append(object);
    return true;
}

void Scene::removeObject(Object* object)
{
    if (objects)
        objects->remove(object);
}

void Scene::createObjectList()
{
    objects = std::make_unique<ObjectList>();
}

// Without a list this does nothing, so a repeated call schedules no object again.
void Scene::releaseObjects()
{
    if (objects) {
        WorldManager& world = WorldManager::instance();
        for (Object* object : *objects)
            world.scheduleDeletion(object);
    }
    objects.reset();
}

} // namespace zp
