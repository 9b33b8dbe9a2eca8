/*
 * Gives menu tests their view of the world: it finds buttons and selection handlers by type name,
 * reads the selection and controls the sounds. The helpers ask the world manager afresh on each
 * call, so objects scheduled for deletion are still found until an update removes them.
 */
#pragma once

#include "GameTestWorld.hpp"

#include "engine/core/Scene.hpp"
#include "engine/display/Button.hpp"
#include "engine/resources/Sound.hpp"
#include "game/SelectionHandler.hpp"

#include <SFML/Audio/SoundSource.hpp>

#include <string>
#include <vector>

namespace gametest {

class MenuTestWorld : public GameTestWorld {
protected:
    static std::vector<zp::Button*> buttons()
    {
        std::vector<zp::Button*> found;
        for (zp::Object* object : zp::WorldManager::instance().objectsWithType("Button"))
            found.push_back(static_cast<zp::Button*>(object));
        return found;
    }

    static std::string selectedLabel(zp::Button* selected)
    {
        // The placeholder lets a comparison fail with readable text instead of dereferencing null.
        return selected != nullptr ? selected->getLabel() : std::string("(none)");
    }

    static int selectedCount()
    {
        int count = 0;
        for (const zp::Button* button : buttons())
            count += button->isSelected() ? 1 : 0;
        return count;
    }

    static ttj::SelectionHandler* handler(const char* type)
    {
        const zp::ObjectList found = zp::WorldManager::instance().objectsWithType(type);
        // The cast is unchecked, so type has to name a kind of SelectionHandler. The first match
        // wins.
        return found.isEmpty() ? nullptr : static_cast<ttj::SelectionHandler*>(found[0]);
    }

    static bool isPlaying(zp::Sound* sound)
    {
        // A sound that was not loaded counts as silent.
        return sound != nullptr && sound->sfmlSound() != nullptr &&
               sound->sfmlSound()->getStatus() == sf::SoundSource::Status::Playing;
    }

    static void stopSounds()
    {
        for (const char* label : {ttj::SelectionHandler::kChangeSoundLabel, ttj::SelectionHandler::kActivateSoundLabel})
            if (zp::Sound* sound = zp::ResourceManager::instance().findSound(label))
                if (sound->sfmlSound() != nullptr)
                    sound->sfmlSound()->stop();
    }

    // Leaves the current scene and loads scene again, its old objects deleted.
    void reload(zp::Scene& scene)
    {
        // Going elsewhere first makes the scene unload even when it is the current one.
        zp::GameManager::instance().switchToScene(elsewhere);
        zp::GameManager::instance().switchToScene(scene);
        // Deletion is deferred, so the update is what removes the old objects.
        zp::WorldManager::instance().update();
    }

    ListedScene elsewhere; // somewhere to go so that a menu can be left and loaded again
};

} // namespace gametest
