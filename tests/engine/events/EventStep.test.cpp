/*
 * Checks that a default step event counts from zero.
 */
#include "engine/events/EventStep.hpp"

#include <gtest/gtest.h>

namespace {

TEST(EventStep, StartsAtStepZero)
{
    EXPECT_EQ(zp::EventStep().stepCount, 0);
}

} // namespace
