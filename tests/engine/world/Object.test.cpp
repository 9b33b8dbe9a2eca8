/*
 * Checks what an Object does by itself and to the shared world: constructing one enters it in the
 * WorldManager's update list under the next id, and destroying one takes it out again. The world
 * and the log are singletons whose state outlives a test, so tests that leave heap objects behind
 * end with shutDown(), which destroys them. The counts and ids expected here hold only if the
 * world is empty when a test begins.
 */
#include "engine/world/Object.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/world/WorldManager.hpp"

#include "support/ScratchDirectory.hpp"

#include "support/Printers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zp::Object;
using zp::Vector;

TEST(Object, IdsFollowCreationOrderAndAreNeverReused)
{
    zp::WorldManager& world = zp::WorldManager::instance();
    world.startUp();
    Object* first = new Object;
    Object* second = new Object;
    EXPECT_EQ(first->getId(), 0);
    EXPECT_EQ(second->getId(), 1);
    EXPECT_EQ(world.getUpdates()[0], first);
    EXPECT_EQ(world.getUpdates()[1], second);

    world.scheduleDeletion(first);
    world.update();
    // first is gone by now, yet its id 0 stays spent: 0 and 1 have been handed out, so the next is
    // 2.
    Object* third = new Object;
    EXPECT_EQ(third->getId(), 2);

    // Only a fresh start of the world restarts the count.
    world.shutDown();
    world.startUp();
    EXPECT_EQ((new Object)->getId(), 0);
    world.shutDown();
}

TEST(Object, DestroyingAnObjectTakesItOutOfTheWorld)
{
    zp::WorldManager& world = zp::WorldManager::instance();
    Object* kept = new Object;
    {
        Object local;
        EXPECT_EQ(world.getUpdates().getCount(), 2);
    }
    ASSERT_EQ(world.getUpdates().getCount(), 1);
    EXPECT_EQ(world.getUpdates()[0], kept);
    world.shutDown();
}

struct MotionCase {
    Vector velocity;
    float speed;
    Vector direction;
};

TEST(Object, SetMotionSplitsVelocityIntoSpeedAndDirection)
{
    const MotionCase cases[] = {
        {{3.0f, 4.0f}, 5.0f, {0.6f, 0.8f}},
        {{0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
        {{-0.3f, 0.0f}, 0.3f, {-1.0f, 0.0f}},
        {{0.0f, -2.0f}, 2.0f, {0.0f, -1.0f}},
    };
    Object object;
    for (const MotionCase& row : cases) {
        SCOPED_TRACE(testing::Message() << "velocity (" << row.velocity.x << ", " << row.velocity.y << ")");
        // One object takes all the rows, so the zero velocity after (3, 4) must also clear the old
        // direction (0.6, 0.8); dividing by its zero length would give NaN instead.
        object.setMotion(row.velocity);
        EXPECT_FLOAT_EQ(object.getSpeed(), row.speed);
        EXPECT_FLOAT_EQ(object.getDirection().x, row.direction.x);
        EXPECT_FLOAT_EQ(object.getDirection().y, row.direction.y);
    }
}

TEST(Object, SetSpriteWithAnUnknownLabelLogsAndKeepsTheBox)
{
    zp::test::ScratchDirectory scratch;
    zp::LogManager& log = zp::LogManager::instance();
    // A fixed clock makes the stamp in the expected log line exact.
    log.setTimeSource([] { return zp::TimeOfDay{12, 0, 0, 0}; });
    log.startUp();

    Object object;
    const zp::Box before = object.getBox();
    EXPECT_EQ(object.setSprite("no_such_sprite"), -1);

    EXPECT_EQ(object.getSprite(), nullptr);
    EXPECT_EQ(object.getBox().corner, before.corner);
    EXPECT_EQ(object.getBox().width, before.width);
    EXPECT_EQ(object.getBox().height, before.height);
    EXPECT_EQ(zp::test::readLines("zephrin.log"),
              (std::vector<std::string>{
                  "12:00:00.000 | zp::Object::setSprite(): Could not find sprite with label 'no_such_sprite'"}));
    log.shutDown();
}

} // namespace
