/*
 * Fixes a button's look once, at construction, starting unselected; each draw then leaves the
 * colour choice to drawInSelectionColor().
 */
#include "game/MenuButton.hpp"

namespace ttj {

MenuButton::MenuButton(const std::string& buttonLabel, zp::Color chosenColor)
{
    setNormalColor(zp::Color::White);
    setSelectedColor(chosenColor);
    setLabel(buttonLabel);
    setBorder(true);
    setShowValue(false);
    setSelected(false);
}

int MenuButton::draw()
{
    return drawInSelectionColor();
}

} // namespace ttj
