/*
 * Checks that a keyboard event keeps the key and action it is built with, and that the enum
 * numbers stay fixed.
 */
#include "engine/events/EventKeyboard.hpp"

#include <gtest/gtest.h>

namespace {

TEST(EventKeyboard, CarriesTheKeyAndAction)
{
    const zp::EventKeyboard held(zp::Key::J, zp::KeyAction::Held);
    EXPECT_EQ(held.key, zp::Key::J);
    EXPECT_EQ(held.action, zp::KeyAction::Held);

    // A key without a code of its own still travels as an event, with the number -1.
    const zp::EventKeyboard unknown(zp::Key::Undefined, zp::KeyAction::Released);
    EXPECT_EQ(static_cast<int>(unknown.key), -1);
    EXPECT_EQ(unknown.action, zp::KeyAction::Released);
}

TEST(EventKeyboard, ActionsHaveTheirFixedNumbers)
{
    EXPECT_EQ(static_cast<int>(zp::KeyAction::Pressed), 0);
    EXPECT_EQ(static_cast<int>(zp::KeyAction::Released), 1);
    EXPECT_EQ(static_cast<int>(zp::KeyAction::Held), 2);
}

} // namespace
