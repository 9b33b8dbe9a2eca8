/*
 * Checks the defaults of a mouse event and the fixed numbers behind its enums, where -1 stands for
 * none.
 */
#include "engine/events/EventMouse.hpp"

#include <gtest/gtest.h>

namespace {

TEST(EventMouse, StartsWithNoActionNoButtonAtTheOrigin)
{
    const zp::EventMouse mouse;
    EXPECT_EQ(mouse.action, zp::MouseAction::None);
    EXPECT_EQ(mouse.button, zp::MouseButton::None);
    EXPECT_EQ(mouse.position.x, 0.0f);
    EXPECT_EQ(mouse.position.y, 0.0f);
}

TEST(EventMouse, ActionsAndButtonsHaveTheirFixedNumbers)
{
    EXPECT_EQ(static_cast<int>(zp::MouseAction::None), -1);
    EXPECT_EQ(static_cast<int>(zp::MouseAction::Clicked), 0);
    EXPECT_EQ(static_cast<int>(zp::MouseAction::Moved), 1);
    const zp::MouseButton buttons[] = {zp::MouseButton::None,   zp::MouseButton::Left,   zp::MouseButton::Right,
                                       zp::MouseButton::Middle, zp::MouseButton::Extra1, zp::MouseButton::Extra2};
    // The array is in numeric order starting at None, so entry i must have the number i - 1: None
    // is -1, Left 0 and Extra2 4.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(static_cast<int>(buttons[i]), i - 1);
}

} // namespace
