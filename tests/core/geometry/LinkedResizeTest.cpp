/*
 * Checks how resizing one tiled window drags its neighbours along. `LinkedResize::adjust` takes
 * all frames, the index of the resized one and its new frame, and returns the whole set in the
 * same order. Windows on the far side of a moved edge, and those sharing that edge, follow it
 * while their opposite edges stay put.
 */
#include "core/geometry/LinkedResize.h"

#include "support/PrintGeometry.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

using Frames = std::vector<Rect>;

// `left` ends at 8 + 708 = 716 and `right` begins at 724, one gap of 8 further on. `topLeft` and
// `bottomLeft` split the left half the same way, at 458 and 466.
constexpr Rect left{8, 33, 708, 859};
constexpr Rect right{724, 33, 708, 859};
constexpr Rect topLeft{8, 33, 708, 425};
constexpr Rect bottomLeft{8, 466, 708, 426};

// Fixes the gap at 8, the tolerance at 6 and the minimum size at 120 by 80, on which the expected
// numbers below depend.
Frames adjust(const Frames& frames, std::size_t index, const Rect& newFrame) {
    return LinkedResize::adjust(frames, index, newFrame, 8, 6, {120, 80});
}

TEST(LinkedResize, NeighboursFollowEachOfTheFourEdges) {
    const Frames set{topLeft, bottomLeft, right};
    // The right edge moves from 716 to 608. `bottomLeft` ended on the same line and narrows too,
    // while `right` starts at 616 and grows to 1432 - 616 = 816.
    EXPECT_EQ(adjust(set, 0, {8, 33, 600, 425}),
              (Frames{{8, 33, 600, 425}, {8, 466, 600, 426}, {616, 33, 816, 859}}));
    EXPECT_EQ(adjust(set, 2, {824, 33, 608, 859}),
              (Frames{{8, 33, 808, 425}, {8, 466, 808, 426}, {824, 33, 608, 859}}));
    EXPECT_EQ(adjust(set, 0, {8, 33, 708, 500}), (Frames{{8, 33, 708, 500}, {8, 541, 708, 351}, right}));
    EXPECT_EQ(adjust(set, 1, {8, 366, 708, 526}), (Frames{{8, 33, 708, 325}, {8, 366, 708, 526}, right}));
}

TEST(LinkedResize, CornerMovesTheWholeCross) {
    const Frames quarters{topLeft, {724, 33, 708, 425}, bottomLeft, {724, 466, 708, 426}};
    EXPECT_EQ(adjust(quarters, 0, {8, 33, 808, 475}),
              (Frames{{8, 33, 808, 475}, {824, 33, 608, 475}, {8, 516, 808, 376}, {824, 516, 608, 376}}));
}

// At a width of 1340 the follower would have 1432 - 1356 = 76 points left. It keeps 120, measured
// from its right edge at 1432, and so overlaps the resized window instead of leaving its place.
TEST(LinkedResize, FollowerKeepsItsMinimumSizeAtTheEdgeThatStayed) {
    EXPECT_EQ(adjust({left, right}, 0, {8, 33, 892, 859})[1], (Rect{908, 33, 524, 859}));
    EXPECT_EQ(adjust({left, right}, 0, {8, 33, 1340, 859})[1], (Rect{1312, 33, 120, 859}));
    EXPECT_EQ(adjust({left, right}, 1, {50, 33, 1382, 859})[0], (Rect{8, 33, 120, 859}));
    EXPECT_EQ(adjust({topLeft, bottomLeft}, 0, {8, 33, 708, 840})[1], (Rect{8, 812, 708, 80}));
}

TEST(LinkedResize, OverrunFollowerIsNotTurnedInsideOut) {
    EXPECT_EQ(adjust({left, right}, 0, {8, 33, 1800, 859})[1], (Rect{1312, 33, 120, 859}));
}

// A follower's near edge may lie from 6 before the old edge (710) to 6 beyond the gap (730). Along
// the edge the two must overlap by more than 6: from y = 885 to 892 is 7, from 886 only 6.
// Followers shift by the edge's own 100 points, so an uneven gap stays as it was.
TEST(LinkedResize, OnlyAWindowThatFacesTheEdgeFollows) {
    const std::pair<Rect, bool> cases[] = {
        {{730, 33, 400, 400}, true},  {{731, 33, 400, 400}, false}, {{710, 33, 400, 400}, true},
        {{709, 33, 400, 400}, false}, {{724, 885, 400, 400}, true}, {{724, 886, 400, 400}, false},
        {{1000, 33, 50, 50}, false}, // below the minimum size, but nothing squeezed it
    };
    for (const auto& [other, follows] : cases) {
        const Rect expected = follows ? Rect{other.x + 100, other.y, other.width - 100, other.height} : other;
        EXPECT_EQ(adjust({left, other}, 0, {8, 33, 808, 859})[1], expected);
    }
}

TEST(LinkedResize, HalfAPointOrAnUnknownIndexMovesNoOtherWindow) {
    EXPECT_EQ(adjust({left, right}, 0, {8, 33, 708.5, 859}), (Frames{{8, 33, 708.5, 859}, right}));
    EXPECT_EQ(adjust({left, right}, 2, topLeft), (Frames{left, right}));
}

} // namespace
} // namespace kestrun
