/*
 * Pins down how boxesOverlap() treats edges and how worldBox() places an object's box. A box is a
 * corner with a width and a height, and its edges belong to it, so boxes that only touch overlap.
 * The overlap cases are a table of named pairs, while worldBox() is checked on one object, at its
 * own position and at a given one.
 */
#include "engine/world/Box.hpp"
#include "engine/world/Object.hpp"

#include "support/Printers.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using zp::Box;
using zp::Vector;

struct OverlapCase {
    const char* name;
    Box a;
    Box b;
    bool overlap;
};

// Lets gtest print a failing row by name. It is found through the type of its argument, so it must
// stay in the same namespace as OverlapCase.
std::ostream& operator<<(std::ostream& out, const OverlapCase& row)
{
    return out << row.name;
}

// Spans 0 to 1 on both axes.
const Box kUnit{Vector{0.0f, 0.0f}, 1.0f, 1.0f};

class BoxOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

// Overlap is symmetric, so each case is checked both ways round.
TEST_P(BoxOverlapTest, ClosedIntervalsOnBothAxes)
{
    const OverlapCase& row = GetParam();
    EXPECT_EQ(zp::boxesOverlap(row.a, row.b), row.overlap);
    EXPECT_EQ(zp::boxesOverlap(row.b, row.a), row.overlap);
}

// A box starting at x = 1.0 touches kUnit's edge and overlaps; one starting at 1.1 does not. Both
// axes must meet: SameColumnOtherRow shares the x range, but spans 5 to 6 in y. In Crossing
// neither box has a corner inside the other, so testing corners alone would miss it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxOverlapTest,
    ::testing::Values(OverlapCase{"Identical", kUnit, kUnit, true},
                      OverlapCase{"Inside", Box{Vector{-2.0f, -2.0f}, 5.0f, 5.0f}, Box{Vector{0.5f, 0.5f}, 0.2f, 0.2f},
                                  true},
                      OverlapCase{"Crossing", kUnit, Box{Vector{0.5f, -0.5f}, 0.2f, 3.0f}, true},
                      OverlapCase{"TouchingSideBySide", kUnit, Box{Vector{1.0f, 0.0f}, 1.0f, 1.0f}, true},
                      OverlapCase{"TouchingAboveBelow", kUnit, Box{Vector{0.0f, 1.0f}, 1.0f, 1.0f}, true},
                      OverlapCase{"TouchingAtCorner", kUnit, Box{Vector{1.0f, 1.0f}, 1.0f, 1.0f}, true},
                      OverlapCase{"ZeroSizeOnEdge", kUnit, Box{Vector{1.0f, 0.5f}, 0.0f, 0.0f}, true},
                      OverlapCase{"ApartSideways", kUnit, Box{Vector{1.1f, 0.0f}, 1.0f, 1.0f}, false},
                      OverlapCase{"ApartVertically", kUnit, Box{Vector{0.0f, 1.1f}, 1.0f, 1.0f}, false},
                      OverlapCase{"SameColumnOtherRow", kUnit, Box{Vector{0.0f, 5.0f}, 1.0f, 1.0f}, false},
                      OverlapCase{"SameRowOtherColumn", kUnit, Box{Vector{-5.0f, 0.0f}, 1.0f, 1.0f}, false}),
    [](const ::testing::TestParamInfo<OverlapCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(WorldBox, PlacesTheObjectsBoxAtAPosition)
{
    zp::Object object;
    object.setPosition({10.0f, 4.0f});
    object.setBox(Box{Vector{-2.5f, -1.5f}, 5.0f, 3.0f});

    const Box here = zp::worldBox(object);
    // The box's corner is relative to the object: 10 - 2.5 = 7.5 and 4 - 1.5 = 2.5. These values
    // are exact in binary, so plain equality works.
    EXPECT_EQ(here.corner, (Vector{7.5f, 2.5f}));
    EXPECT_EQ(here.width, 5.0f);
    EXPECT_EQ(here.height, 3.0f);

    // The position passed in replaces the object's own (10, 4), so the corner is 0 - 2.5 and 0 -
    // 1.5.
    const Box there = zp::worldBox(object, {0.0f, 0.0f});
    EXPECT_EQ(there.corner, (Vector{-2.5f, -1.5f}));
    EXPECT_EQ(there.width, 5.0f);
    EXPECT_EQ(there.height, 3.0f);
}

} // namespace
