/*
 * Checks the frames of the named window positions, with a gap of 8 around and between them.
 * `Presets::frame` takes the command, a step that matters for the sides, the area, the gap and the
 * window's current frame, whose size `center` needs.
 */
#include "core/layout/Presets.h"

#include "support/PrintGeometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace kestrun {
namespace {

using enum PresetCommand;

constexpr Rect area{0, 25, 1440, 875};

// Half the height is (875 - 3 * 8) / 2 = 425.5, rounded to 426, and the lower half starts at
// 466.5, rounded to 467. `center` puts 800 by 600 at y = 25 + 137.5 = 162.5, rounded to 163.
TEST(Presets, EachPresetHasItsFrame) {
    const std::pair<PresetCommand, Rect> cases[] = {
        {left, {8, 33, 708, 859}},        {right, {724, 33, 708, 859}},
        {top, {8, 33, 1424, 426}},        {bottom, {8, 467, 1424, 426}},
        {topLeft, {8, 33, 708, 426}},     {topRight, {724, 33, 708, 426}},
        {bottomLeft, {8, 467, 708, 426}}, {bottomRight, {724, 467, 708, 426}},
        {maximize, {8, 33, 1424, 859}},   {center, {320, 163, 800, 600}},
    };
    for (const auto& [command, frame] : cases)
        EXPECT_EQ(Presets::frame(command, 0, area, 8, {0, 0, 800, 600}), frame) << rawValue(command);
}

// Step 0 is the half, 1 the third and 2 two thirds, repeating every three. C++ gives -4 % 3 = -1,
// which has to be brought up to 2. The smallest integer leaves -2 and so the third; negating it
// first would overflow.
TEST(Presets, SidesCycleThroughHalfThirdAndTwoThirdsInBothDirections) {
    const std::pair<std::int64_t, double> cases[] = {{1, 469},
                                                     {2, 947},
                                                     {3, 708},
                                                     {5, 947},
                                                     {-1, 947},
                                                     {-4, 947},
                                                     {std::numeric_limits<std::int64_t>::min(), 469}};
    for (const auto& [step, width] : cases) {
        EXPECT_EQ(Presets::frame(left, step, area, 8, {}), (Rect{8, 33, width, 859})) << step;
        EXPECT_EQ(Presets::frame(right, step, area, 8, {}), (Rect{1432 - width, 33, width, 859})) << step;
    }
}

TEST(Presets, CenterShrinksAWindowThatDoesNotFit) {
    EXPECT_EQ(Presets::frame(center, 0, area, 8, {0, 0, 3000, 3000}), (Rect{8, 33, 1424, 859}));
}

} // namespace
} // namespace kestrun
