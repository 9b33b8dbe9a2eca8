/*
 * Checks that a probe reports whether the X server named by DISPLAY can be reached. The first two
 * tests need a running server; the last two change DISPLAY for the rest of the process.
 */
#include "engine/display/XDisplayProbe.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zp::detail {
namespace {

TEST(XDisplayProbe, ReachesTheServerNamedByDisplay)
{
    const XDisplayProbe probe;
    EXPECT_TRUE(probe.reachable());
}

TEST(XDisplayProbe, ProbesMayOverlap)
{
    // Both probes are alive together, so neither may disturb the other.
    const XDisplayProbe first;
    const XDisplayProbe second;
    EXPECT_TRUE(first.reachable());
    EXPECT_TRUE(second.reachable());
}

TEST(XDisplayProbe, WithoutDisplayReachesNothing)
{
    ASSERT_EQ(unsetenv("DISPLAY"), 0);
    const XDisplayProbe probe;
    EXPECT_FALSE(probe.reachable());
}

TEST(XDisplayProbe, UnreachableServerIsReportedNotFatal)
{
    ASSERT_EQ(setenv("DISPLAY", ":4242", 1), 0); // no server listens there
    const XDisplayProbe probe;
    EXPECT_FALSE(probe.reachable());
}

} // namespace
} // namespace zp::detail
