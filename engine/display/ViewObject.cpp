/*
 * Keeps a line of text at an anchor of the view and draws it, framed when the border is on. The
 * anchor becomes a position when the location or border is set, and drawing adds the view's corner
 * to it. Events tagged with the label change the value that later draws turn into text.
 */
#include "engine/display/ViewObject.hpp"

#include "engine/core/EngineConstants.hpp"
#include "engine/display/DisplayManager.hpp"
#include "engine/events/EventView.hpp"
#include "engine/world/WorldManager.hpp"

#include <limits>

namespace zp {

namespace {
constexpr int kTextAltitude = 4;
constexpr double kColumnFactors[] = {1.0 / 6.0, 1.0 / 2.0, 5.0 / 6.0};

// In a view 24 high, the bottom text row is 22 with a border, leaving row 23 for the dashes, and
// 23 without.
float rowFor(int row, bool border, float viewHeight)
{
    switch (row) {
    case 0: return border ? 1.0f : 0.0f;
    case 1: return viewHeight / 2.0f;
    default: return border ? viewHeight - 2.0f : viewHeight - 1.0f;
    }
}

// A count pushed past the int range stops at its end instead of wrapping round.
int saturatingSum(int a, int b)
{
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // Overflow needs two operands of the same sign, so the sign of b alone tells which end was
    // passed.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
} // namespace

ViewObject::ViewObject()
{
    setType("ViewObject");
    setAltitude(kTextAltitude);
    setSolidity(Solidity::Intangible);
    setLocation(ViewLocation::TopCenter);
}

void ViewObject::setBorder(bool framed)
{
    if (framed == border)
        return;
    // Stored first, because setLocation reads it to choose the row.
    border = framed;
    setLocation(location);
}

void ViewObject::setLocation(ViewLocation anchor)
{
    location = anchor;
    const int index = static_cast<int>(anchor);
    if (index < 0 || index > static_cast<int>(ViewLocation::BottomRight))
        return;
    const Box& view = WorldManager::instance().getView();
    // Anchors are numbered row by row: BottomLeft, 6, gives column 6 % 3 = 0 and row 6 / 3 = 2, so
    // x is about 13.3 in a view 80 wide.
    const float x = static_cast<float>(static_cast<double>(view.width) * kColumnFactors[index % 3]);
    setPosition({x, rowFor(index / 3, border, view.height)});
}

std::string ViewObject::text() const
{
    const std::string valueText = showValue ? std::to_string(value) : std::string();
    return border ? " " + label + " " + valueText + " " : label + " " + valueText;
}

int ViewObject::handleEvent(const Event& event)
{
    const auto* view = event.as<EventView>();
    if (view == nullptr || view->tag != label)
        return 0;
    value = view->delta ? saturatingSum(value, view->value) : view->value;
    return 0;
}

int ViewObject::draw()
{
    DisplayManager& display = DisplayManager::instance();
    const Vector at = getPosition() + WorldManager::instance().getView().corner;
    const std::string shown = text();
    display.drawText(at, shown, color);
    if (border) {
        const float length = static_cast<float>(shown.size());
        // The label "Score" with value 5 makes 9 characters: 8 dashes, and bars 4.5 either side of
        // at.x.
        const std::string dashes(shown.size() > 0 ? shown.size() - 1 : 0, '-');
        display.drawText({at.x, at.y - 1.0f}, dashes, color);
        display.drawCh({at.x - length / 2.0f, at.y}, '|', color);
        display.drawCh({at.x + length / 2.0f, at.y}, '|', color);
        display.drawText({at.x, at.y + 1.0f}, dashes, color);
    }
    return 0;
}

} // namespace zp
