#include "game/SelectionHandler.hpp"

#include "engine/core/EngineConstants.hpp"
#include "engine/display/Button.hpp"
#include "engine/events/EventKeyboard.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "engine/world/WorldManager.hpp"
#include "game/SelectionScene.hpp"

namespace ttj {

namespace {
constexpr const char* kButtonType = "Button";

void playIfLoaded(zp::Sound* sound)
{
    if (sound != nullptr)
        sound->playOnce();
}
} // namespace

SelectionHandler::SelectionHandler(const std::string& handlerType, SelectionScene& menu) : scene(menu)
{
    setType(handlerType);
    setSolidity(zp::Solidity::Intangible);
    const zp::ResourceManager& resources = zp::ResourceManager::instance();
    changeSound = resources.findSound(kChangeSoundLabel);
    activateSound = resources.findSound(kActivateSoundLabel);
}

int SelectionHandler::handleEvent(const zp::Event& event)
{
    const auto* keyboard = event.as<zp::EventKeyboard>();
    // Releases and held-key repeats are ignored: holding an arrow moves the selection once.
    if (keyboard == nullptr || keyboard->action != zp::KeyAction::Pressed)
        return 0;
    switch (keyboard->key) {
    case zp::Key::Space: activateSelection(); return 0;
    case zp::Key::LeftArrow: return moveSelection(-1);
    case zp::Key::RightArrow: return moveSelection(+1);
    default: return 0;
    }
}

zp::ObjectList SelectionHandler::sceneButtons() const
{
    // The world's buttons in world order, less those of a scene left earlier in this frame:
    // they are about to be deleted, and selecting one would leave the selection dangling.
    zp::ObjectList buttons;
    const zp::ObjectList* listed = scene.getObjects();
    if (listed == nullptr)
        return buttons;
    for (zp::Object* button : zp::WorldManager::instance().objectsWithType(kButtonType))
        if (listed->contains(button))
            buttons.append(button);
    return buttons;
}

void SelectionHandler::activateSelection()
{
    playIfLoaded(activateSound);
    if (zp::Button* selected = scene.getSelectedButton())
        selected->activate();
}

int SelectionHandler::moveSelection(int step)
{
    playIfLoaded(changeSound);
    const zp::ObjectList buttons = sceneButtons();
    const int count = buttons.getCount();
    int index = 0;
    while (index < count && buttons[index] != scene.getSelectedButton())
        ++index;
    if (index == count)
        return -1;
    const int next = ((index + step) % count + count) % count;
    scene.selectButton(static_cast<zp::Button*>(buttons[next]));
    return 0;
}

} // namespace ttj
