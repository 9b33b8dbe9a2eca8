#pragma once

#include "engine/display/Button.hpp"

#include <string>

namespace ttj {

// A bordered menu button without a value: white, or selectedColor while selected.
class MenuButton : public zp::Button {
public:
    int draw() override;

protected:
    MenuButton(const std::string& buttonLabel, zp::Color chosenColor);
};

} // namespace ttj
