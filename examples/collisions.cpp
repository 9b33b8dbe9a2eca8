// collisions: events, collisions, a scene switch and a sound.
//
// Two scenes. The title scene waits for Space (to the arena) or Escape (end). In the arena a
// ball flies between two solid walls: each time the world refuses its move into a wall, both
// get a collision event; the ball turns round, plays a sound and sends a view event that the
// bounce counter picks up. A stray ball flies off the top of the world and gets an
// out-of-world event. Escape goes back to the title scene, whose switch deletes the arena's
// objects. Run it in a folder that holds zp-font.ttf, sprites/ and sounds/ (the build puts
// them beside the program).

#include "engine/core/GameManager.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/core/Scene.hpp"
#include "engine/display/ViewObject.hpp"
#include "engine/events/EventCollision.hpp"
#include "engine/events/EventKeyboard.hpp"
#include "engine/events/EventOut.hpp"
#include "engine/events/EventView.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "engine/world/Object.hpp"
#include "engine/world/WorldManager.hpp"

namespace {

constexpr const char* kBallSprite = "ball";
constexpr const char* kWallSprite = "wall";
constexpr const char* kBounceSound = "bounce";
constexpr const char* kBounceCounter = "Bounces";

bool isPress(const zp::Event& event, zp::Key key)
{
    const auto* keyboard = event.as<zp::EventKeyboard>();
    return keyboard != nullptr && keyboard->key == key && keyboard->action == zp::KeyAction::Pressed;
}

zp::ViewObject* makeView(const char* label, zp::ViewLocation location, bool showValue)
{
    auto* view = new zp::ViewObject;
    view->setLabel(label);
    view->setLocation(location);
    view->setShowValue(showValue);
    return view;
}

class Wall : public zp::Object {
public:
    explicit Wall(float column)
    {
        setType("Wall");
        setSprite(kWallSprite);
        setPosition({column, 12});
    }
};

class Ball : public zp::Object {
public:
    Ball()
    {
        setType("Ball");
        setSprite(kBallSprite);
        setPosition({40, 12});
        // The world moves the ball by its velocity once a frame.
        setMotion({1, 0});
    }

    // Sent when the world refuses the ball's move into a wall: both objects get it.
    int handleEvent(const zp::Event& event) override
    {
        if (!event.isA(zp::EventCollision::kType))
            return 0;
        setDirection(getDirection() * -1.0f);
        ++bounces;
        zp::LogManager::instance().logMessage("Ball::handleEvent(): Bounce %d", bounces);
        if (zp::Sound* sound = zp::ResourceManager::instance().findSound(kBounceSound))
            sound->playOnce();
        // Broadcast: the views labelled kBounceCounter add one to their value.
        zp::EventView counted;
        counted.tag = kBounceCounter;
        counted.value = 1;
        counted.delta = true;
        zp::WorldManager::instance().broadcast(counted);
        return 0;
    }

private:
    int bounces = 0;
};

class ArenaScene;

// Passes through everything and leaves the world through its top edge.
class StrayBall : public zp::Object {
public:
    StrayBall()
    {
        setType("StrayBall");
        setSprite(kBallSprite);
        setSolidity(zp::Solidity::Intangible);
        setPosition({60, 6});
        setMotion({0, -1});
    }

    int handleEvent(const zp::Event& event) override
    {
        if (event.isA(zp::EventOut::kType)) {
            zp::LogManager::instance().logMessage("StrayBall::handleEvent(): Left the world");
            leaveWorld();
        }
        return 0;
    }

private:
    void leaveWorld();
};

class TitleScene final : public zp::Scene {
public:
    static TitleScene& instance()
    {
        static TitleScene scene;
        return scene;
    }
    int load() override;
    int unload() override
    {
        releaseObjects();
        return 0;
    }

private:
    TitleScene() : Scene("Title") {}
};

class ArenaScene final : public zp::Scene {
public:
    static ArenaScene& instance()
    {
        static ArenaScene scene;
        return scene;
    }
    int load() override;
    int unload() override
    {
        releaseObjects();
        return 0;
    }

private:
    ArenaScene() : Scene("Arena") {}
};

// Reads the keys of the title scene.
class TitleKeys : public zp::Object {
public:
    TitleKeys() { setSolidity(zp::Solidity::Intangible); }

    int handleEvent(const zp::Event& event) override
    {
        if (isPress(event, zp::Key::Space))
            zp::GameManager::instance().switchToScene(ArenaScene::instance());
        else if (isPress(event, zp::Key::Escape))
            zp::GameManager::instance().setGameOver(true);
        return 0;
    }
};

// Reads the keys of the arena.
class ArenaKeys : public zp::Object {
public:
    ArenaKeys() { setSolidity(zp::Solidity::Intangible); }

    int handleEvent(const zp::Event& event) override
    {
        // The switch schedules this very object for deletion; it stays valid to the frame's end.
        if (isPress(event, zp::Key::Escape))
            zp::GameManager::instance().switchToScene(TitleScene::instance());
        return 0;
    }
};

void StrayBall::leaveWorld()
{
    // Never delete an object yourself: the world does, at the end of this frame's update, and
    // the object leaves its scene's list as it goes.
    zp::WorldManager::instance().scheduleDeletion(this);
}

int TitleScene::load()
{
    createObjectList();
    addObject(new TitleKeys);
    addObject(makeView("Space: to the arena   Escape: end", zp::ViewLocation::Center, false));
    return 0;
}

int ArenaScene::load()
{
    createObjectList();
    addObject(new ArenaKeys);
    addObject(new Wall(30));
    addObject(new Wall(50));
    addObject(new Ball);
    addObject(new StrayBall);
    addObject(makeView(kBounceCounter, zp::ViewLocation::TopRight, true));
    addObject(makeView("Escape: back to the title", zp::ViewLocation::BottomCenter, false));
    return 0;
}

} // namespace

int main()
{
    zp::GameManager& game = zp::GameManager::instance();
    game.startUp();
    zp::ResourceManager& resources = zp::ResourceManager::instance();
    resources.loadSprite("sprites/ball.txt", kBallSprite);
    resources.loadSprite("sprites/wall.txt", kWallSprite);
    resources.loadSound("sounds/bounce.wav", kBounceSound);

    game.switchToScene(TitleScene::instance());
    game.run();
    return 0;
}
