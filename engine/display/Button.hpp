#pragma once

#include "engine/display/Color.hpp"
#include "engine/display/ViewObject.hpp"

namespace zp {

/// A text view that can be a menu's current choice. It reads no input itself: its scene's
/// handler moves the selection and activates it.
class Button : public ViewObject {
public:
    Button();

    virtual void activate() = 0;

    void setNormalColor(Color normal) { normalColor = normal; }
    Color getNormalColor() const { return normalColor; }
    void setSelectedColor(Color chosen) { selectedColor = chosen; }
    Color getSelectedColor() const { return selectedColor; }
    void setSelected(bool isChosen) { selected = isChosen; }
    bool isSelected() const { return selected; }

protected:
    /// What concrete buttons draw: their colour refreshed from the selection, every frame.
    int drawInSelectionColor();

private:
    Color normalColor = Color::Black;
    Color selectedColor = Color::Black;
    bool selected = false;
};

} // namespace zp
