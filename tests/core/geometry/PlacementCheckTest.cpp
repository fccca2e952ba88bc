/*
 * Compares a requested frame with the one a window really took and names why they differ.
 */
#include "core/geometry/PlacementCheck.h"

#include "support/PrintGeometry.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(PlacementCheck, NamesTheFirstDifferenceBeyondItsTolerance) {
    using enum PlacementCheck::Misfit;
    // Size may be off by 24 points and position by 4; 25 and 5 are too much. Too large is reported
    // before too small, and either before a wrong position, so {50, 0, 875, 600} is `maximumSize`.
    const std::pair<Rect, std::optional<PlacementCheck::Misfit>> cases[] = {
        {{4, -4, 924, 576}, std::nullopt}, {{0, 0, 1000, 600}, minimumSize}, {{0, 0, 900, 625}, minimumSize},
        {{0, 0, 1000, 400}, minimumSize},  {{50, 0, 875, 600}, maximumSize}, {{0, 0, 900, 575}, maximumSize},
        {{5, 0, 880, 600}, notMoved},      {{0, -5, 900, 600}, notMoved},
    };
    for (const auto& [actual, misfit] : cases)
        EXPECT_EQ(PlacementCheck::misfit({0, 0, 900, 600}, actual), misfit) << testing::PrintToString(actual);
}

} // namespace
} // namespace kestrun
