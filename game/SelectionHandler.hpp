#pragma once

#include "engine/world/Object.hpp"
#include "engine/world/ObjectList.hpp"

#include <string>

namespace zp {
class Sound;
}

namespace ttj {
class SelectionScene;

// The invisible keyboard reader of a menu screen: the arrow keys move its scene's selection
// along the world's buttons, wrapping at both ends; Space activates the selected button.
// Each comes with its sound, played before the selection changes or the button acts.
class SelectionHandler : public zp::Object {
public:
    static constexpr const char* kChangeSoundLabel = "menu_change_selection";
    static constexpr const char* kActivateSoundLabel = "menu_activate_selection";

    int handleEvent(const zp::Event& event) override;

    // None when the sound was not loaded: the menu then works in silence.
    zp::Sound* getChangeSound() const { return changeSound; }
    zp::Sound* getActivateSound() const { return activateSound; }

protected:
    SelectionHandler(const std::string& handlerType, SelectionScene& menu);

private:
    // -1 when the selected button is not among the world's buttons.
    int moveSelection(int step);
    void activateSelection();
    zp::ObjectList sceneButtons() const;

    SelectionScene& scene;
    zp::Sound* changeSound = nullptr;
    zp::Sound* activateSound = nullptr;
};

} // namespace ttj
