#include "game/SelectionScene.hpp"

#include "engine/display/Button.hpp"

namespace ttj {

SelectionScene::SelectionScene(std::string sceneName) : Scene(std::move(sceneName)) {}

void SelectionScene::selectButton(zp::Button* button)
{
    if (selectedButton != nullptr)
        selectedButton->setSelected(false);
    selectedButton = button;
    if (selectedButton != nullptr)
        selectedButton->setSelected(true);
}

int SelectionScene::unload()
{
    releaseObjects();
    // The button is among the objects just scheduled for deletion.
    selectedButton = nullptr;
    return 0;
}

} // namespace ttj
