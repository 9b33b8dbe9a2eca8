#pragma once

#include "engine/core/Scene.hpp"

#include <string>

namespace zp {
class Button;
}

namespace ttj {

// A menu screen: a row of buttons of which one is selected, the one Space activates.
// The selection does not outlive a load: each load selects its first button again.
class SelectionScene : public zp::Scene {
public:
    // Clears the previous selection, then selects button.
    void selectButton(zp::Button* button);
    zp::Button* getSelectedButton() const { return selectedButton; }

    int unload() override;

protected:
    explicit SelectionScene(std::string sceneName);
    ~SelectionScene() = default;

private:
    zp::Button* selectedButton = nullptr;
};

} // namespace ttj
