/*
 * Checks the fixed arrangements a set of windows can be tiled in and which of them are offered for
 * a given count. The first frame of a result belongs to the main window, wherever the arrangement
 * puts it.
 */
#include "core/layout/TileArrangement.h"

#include "support/PrintGeometry.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

using enum TileArrangement;

constexpr Rect area{0, 25, 1440, 875};

// Halves such as 425.5 are kept, so any rounding is left to the caller. The count comes from the
// number of expected frames. With one window `mainLeft` fills the area, and with two `mainTop`
// gives the second the full width, although `options` offers neither for so few.
TEST(TileArrangement, FramesAreUnroundedWithTheMainWindowFirst) {
    const std::pair<TileArrangement, std::vector<Rect>> cases[] = {
        {row, {{8, 33, 708, 859}, {724, 33, 708, 859}}},
        {column, {{8, 33, 1424, 281}, {8, 322, 1424, 281}, {8, 611, 1424, 281}}},
        {mainLeft, {{8, 33, 708, 859}, {724, 33, 708, 425.5}, {724, 466.5, 708, 425.5}}},
        {mainRight, {{724, 33, 708, 859}, {8, 33, 708, 425.5}, {8, 466.5, 708, 425.5}}},
        {mainTop, {{8, 33, 1424, 425.5}, {8, 466.5, 1424, 425.5}}},
        {mainBottom, {{8, 466.5, 1424, 425.5}, {8, 33, 708, 425.5}, {724, 33, 708, 425.5}}},
        {mainLeft, {{8, 33, 1424, 859}}},
    };
    for (const auto& [arrangement, frames] : cases)
        EXPECT_EQ(TileArrangements::frames(arrangement, static_cast<int>(frames.size()), area, 8), frames)
            << rawValue(arrangement);
}

// `automatic` has no frames of its own, and no windows give `std::nullopt` rather than an empty
// list.
TEST(TileArrangement, AutomaticAndEmptySetsHaveNoFixedFrames) {
    EXPECT_EQ(TileArrangements::frames(automatic, 3, area, 8), std::nullopt);
    EXPECT_EQ(TileArrangements::frames(row, 0, area, 8), std::nullopt);
}

TEST(TileArrangement, MainWindowsAreOfferedFromThreeWindows) {
    EXPECT_TRUE(TileArrangements::options(1).empty());
    EXPECT_EQ(TileArrangements::options(2), (std::vector{automatic, row, column}));
    EXPECT_EQ(TileArrangements::options(3),
              (std::vector{automatic, row, column, mainLeft, mainRight, mainTop, mainBottom}));
}

} // namespace
} // namespace kestrun
