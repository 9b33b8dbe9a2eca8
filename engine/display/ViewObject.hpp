#pragma once

#include "engine/display/Color.hpp"
#include "engine/display/ViewLocation.hpp"
#include "engine/world/Object.hpp"

#include <string>

namespace zp {

/// A text view: a label and optionally a value, anchored on the screen and optionally framed
/// by a border. Its position is measured from the view's corner, so it stays put on screen.
class ViewObject : public Object {
public:
    ViewObject();

    /// Reacts to "zp::view" events addressed to its label.
    int handleEvent(const Event& event) override;
    int draw() override;

    const std::string& getLabel() const { return label; }
    void setLabel(const std::string& text) { label = text; }
    int getValue() const { return value; }
    void setValue(int number) { value = number; }
    bool getShowValue() const { return showValue; }
    void setShowValue(bool shown) { showValue = shown; }
    bool getBorder() const { return border; }
    /// A change of border moves the view to keep room for the dashes at the top and bottom rows.
    void setBorder(bool framed);
    Color getColor() const { return color; }
    void setColor(Color newColor) { color = newColor; }
    ViewLocation getLocation() const { return location; }
    /// Places the view at an anchor; a value outside the nine is stored without moving it.
    void setLocation(ViewLocation anchor);

    /// The characters drawn on the view's own row.
    std::string text() const;

private:
    std::string label;
    int value = 0;
    bool showValue = true;
    bool border = true;
    Color color = Color::White;
    ViewLocation location = ViewLocation::TopCenter;
};

} // namespace zp
