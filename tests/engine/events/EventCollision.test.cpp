/*
 * Checks that a new collision event has null object pointers, so a receiver can tell that they are
 * unset.
 */
#include "engine/events/EventCollision.hpp"

#include <gtest/gtest.h>

namespace {

TEST(EventCollision, StartsAtTheOriginWithNoObjects)
{
    const zp::EventCollision collision;
    EXPECT_EQ(collision.position.x, 0.0f);
    EXPECT_EQ(collision.position.y, 0.0f);
    EXPECT_EQ(collision.object1, nullptr);
    EXPECT_EQ(collision.object2, nullptr);
}

} // namespace
