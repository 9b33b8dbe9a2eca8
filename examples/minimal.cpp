// minimal: the smallest Zephrin program that does something.
//
// Shows the shape of every Zephrin program: start the engine, load resources by label, create
// objects with new (the world owns them), run the game loop. One object of our own, a ship,
// moves one cell a frame while an arrow key is held; a text view shows its column; Escape
// ends the loop. Run it in a folder that holds zp-font.ttf and sprites/ship.txt (the build
// puts both beside the program).

#include "engine/core/GameManager.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/display/ViewObject.hpp"
#include "engine/events/EventKeyboard.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "engine/world/Object.hpp"
#include "engine/world/WorldManager.hpp"

namespace {

constexpr const char* kShipSprite = "ship";

// Where one held arrow key takes the ship in one frame; no move for any other key.
zp::Vector stepFor(zp::Key key)
{
    switch (key) {
    case zp::Key::LeftArrow: return {-1, 0};
    case zp::Key::RightArrow: return {1, 0};
    case zp::Key::UpArrow: return {0, -1};
    case zp::Key::DownArrow: return {0, 1};
    default: return {0, 0};
    }
}

class Ship : public zp::Object {
public:
    explicit Ship(zp::ViewObject& shownIn) : columnView(shownIn)
    {
        setType("Ship");
        setSprite(kShipSprite);
        setPosition({40, 12});
        showColumn();
    }

    // Every object receives every keyboard event and picks out what it knows.
    int handleEvent(const zp::Event& event) override
    {
        // The record of a keyboard event, or null for any other type.
        const auto* keyboard = event.as<zp::EventKeyboard>();
        if (keyboard == nullptr)
            return 0;
        if (keyboard->key == zp::Key::Escape && keyboard->action == zp::KeyAction::Pressed) {
            zp::LogManager::instance().logMessage("Ship::handleEvent(): Escape, ship at column %d",
                                                  static_cast<int>(getPosition().x));
            zp::GameManager::instance().setGameOver(true);
        }
        // A held key arrives once every frame, from the frame it went down on.
        if (keyboard->action == zp::KeyAction::Held) {
            // tryMove keeps the ship from passing through anything solid.
            zp::WorldManager::instance().tryMove(*this, getPosition() + stepFor(keyboard->key));
            showColumn();
        }
        return 0;
    }

private:
    void showColumn() { columnView.setValue(static_cast<int>(getPosition().x)); }

    zp::ViewObject& columnView;
};

} // namespace

int main()
{
    zp::GameManager& game = zp::GameManager::instance();
    game.startUp();
    zp::ResourceManager::instance().loadSprite("sprites/ship.txt", kShipSprite);

    auto* column = new zp::ViewObject;
    column->setLabel("Column");
    column->setLocation(zp::ViewLocation::TopLeft);
    new Ship(*column);

    game.run();
    return 0;
}
