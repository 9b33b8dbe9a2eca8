/*
 * Each drawInSelectionColor call overwrites the view's colour with the one matching the selection.
 */
#include "engine/display/Button.hpp"

namespace zp {

Button::Button()
{
    setType("Button");
}

int Button::drawInSelectionColor()
{
    setColor(selected ? selectedColor : normalColor);
    return ViewObject::draw();
}

} // namespace zp
