/*
 * Checks that a default view event replaces, since delta is false.
 */
#include "engine/events/EventView.hpp"

#include <gtest/gtest.h>

namespace {

TEST(EventView, StartsAsAnUntaggedReplacementByZero)
{
    const zp::EventView view;
    EXPECT_EQ(view.tag, "");
    EXPECT_EQ(view.value, 0);
    EXPECT_FALSE(view.delta);
}

} // namespace
