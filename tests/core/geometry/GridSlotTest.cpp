/*
 * Pins the arithmetic that turns a span of grid cells into a frame in points and back. Frames come
 * out of `rect`, `approximating` takes them back to slots, and `cell` does the same for a single
 * point. Most cases share one area and a 6 by 4 grid, so their expected numbers can be compared
 * with each other. The later tests feed in stored counts below one, the limits of 64-bit integers,
 * infinities and NaN, for which results must still lie inside the grid.
 */
#include "core/geometry/GridSlot.h"

#include "support/PrintGeometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace kestrun {
namespace {

// Without gaps a cell of this area measures 1440 / 6 = 240 by 875 / 4 = 218.75. The top edge at 25
// makes a result that ignores the area's origin come out wrong.
constexpr Rect area{0, 25, 1440, 875};
constexpr GridSize grid{6, 4};
constexpr auto most = std::numeric_limits<std::int64_t>::max();
constexpr auto least = std::numeric_limits<std::int64_t>::min();

/// A grid as a file may hold it, without the constructor's correction.
GridSize storedGrid(std::int64_t cols, std::int64_t rows) {
    // The fields are set one by one because `GridSize(cols, rows)` raises counts below one to one,
    // which would hide the very input under test.
    GridSize stored;
    stored.cols = cols;
    stored.rows = rows;
    return stored;
}

// Edges scale with the grid: column 0 of 2 becomes 0 to 2 of 6. A slot narrower than a target cell
// still gets one, as column 1 of 12 becomes column 0 of 4. A 0 by -3 grid counts as a single cell,
// so its slot fills the target, and corners outside the grid are pulled in before scaling.
TEST(GridSlot, RescalesToAnotherGridWhateverItsNumbers) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    GridSize empty;
    empty.cols = 0;
    empty.rows = -3;
    const std::pair<GridSlot, GridSlot> cases[] = {
        {{{2, 1}, {0, 0}, {0, 0}}, {{6, 4}, {0, 0}, {2, 3}}},
        {{{12, 8}, {1, 0}, {1, 7}}, {{4, 2}, {0, 0}, {0, 1}}},
        {{{12, 8}, {3, 0}, {3, 0}}, {{4, 2}, {0, 0}, {1, 0}}},
        {{empty, {0, 0}, {0, 0}}, {{4, 2}, {0, 0}, {3, 1}}},
        {{{most, most}, {most / 2 + 1, -most}, {most, most}}, {{12, 8}, {6, 0}, {11, 7}}},
    };
    for (const auto& [before, after] : cases) EXPECT_EQ(before.rescaled(after.grid), after);
}

// With a gap of 8 a column is (1440 - 7 * 8) / 6 = 230.67 wide, so three of them and two gaps make
// 708. Position and size are rounded separately: the middle third of 1000 is 333 wide, not the 334
// between rounded edges. Halves go away from zero, -2.5 to -3. Where the gaps alone exceed the
// area, cells shrink to 0 but never below, leaving 2 * 8 = 16 for three columns. An area with
// negative sizes is normalised first.
TEST(GridSlot, FrameTakesTheGapsBetweenItsCellsAndRoundsOnlyTheResult) {
    const struct {
        GridSlot slot;
        Rect area;
        double gap;
        Rect frame;
    } cases[] = {
        {{grid, {0, 0}, {2, 3}}, area, 8, {8, 33, 708, 859}},
        {{grid, {2, 3}, {0, 0}}, area, 8, {8, 33, 708, 859}},
        {{grid, {-2, -1}, {9, 9}}, area, 8, {8, 33, 1424, 859}},
        {{{3, 1}, {1, 0}, {1, 0}}, {0, 0, 1000, 10}, 0, {333, 0, 333, 10}},
        {{{3, 1}, {2, 0}, {2, 0}}, {0, 0, 1000, 10}, 0, {667, 0, 333, 10}},
        {{{2, 1}, {1, 0}, {1, 0}}, {-5, 0, 5, 10}, 0, {-3, 0, 3, 10}},
        {{grid, {1, 0}, {3, 0}}, {0, 0, 20, 20}, 8, {16, 8, 16, 0}},
        {{grid, {0, 0}, {2, 3}}, {1440, 900, -1440, -875}, 8, {8, 33, 708, 859}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.slot.rect(c.area, c.gap), c.frame);
}

// A span is last minus first plus one on each axis, so reversed corners give 1 - 4 + 1 = -2 rather
// than an error. Only `spanning` puts the corners in order.
TEST(GridSlot, SpanningOrdersTheCornersWhileSpanReadsThemAsStored) {
    EXPECT_EQ(GridSlot::spanning(grid, {4, 0}, {1, 3}), (GridSlot{grid, {1, 0}, {4, 3}}));
    EXPECT_EQ((GridSlot{grid, {1, 0}, {4, 2}}.span()), (GridSlot::Span{4, 3}));
    EXPECT_EQ((GridSlot{grid, {4, 3}, {1, 0}}.span()), (GridSlot::Span{-2, -2}));
}

// Cells meet without gaps here, and a shared border belongs to the later cell: x = 240 is column
// 1, y = 25 + 218.75 = 243.75 is row 1. The far edge of the area still counts as the last cell. An
// area without width gives the first cell on both axes.
TEST(GridSlot, PointFallsToItsCellOrTheNearestOne) {
    const std::pair<Point, GridCell> cases[] = {{{0, 25}, {0, 0}},
                                                {{239.9, 243.7}, {0, 0}},
                                                {{240, 243.75}, {1, 1}},
                                                {{1440, 900}, {5, 3}},
                                                {{-50, 5000}, {0, 3}}};
    for (const auto& [point, cell] : cases) EXPECT_EQ(GridSlot::cell(point, area, grid), cell) << point.x;
    EXPECT_EQ(GridSlot::cell({500, 500}, {0, 0, 0, 875}, grid), (GridCell{0, 0}));
}

// Runs through all 24 * 24 pairs of cells, `a % 6` being the column and `a / 6` the row. `rect`
// rounds to whole points, so the way back has to absorb that error at every gap.
TEST(GridSlot, ApproximatingRecoversEverySlotFromItsFrame) {
    for (const double gap : {0., 8., 32.})
        for (int a = 0; a < 24; ++a)
            for (int b = 0; b < 24; ++b) {
                const auto slot = GridSlot::spanning(grid, {a % 6, a / 6}, {b % 6, b / 6});
                ASSERT_EQ(GridSlot::approximating(slot.rect(area, gap), area, grid, gap), slot) << gap;
            }
}

TEST(GridSlot, ApproximatingStaysInsideTheGridAndCoversAtLeastOneCell) {
    EXPECT_EQ(GridSlot::approximating({-900, 25, 400, 875}, area, grid, 8), (GridSlot{grid, {0, 0}, {0, 3}}));
    // Both sides of this frame, 470 and 480, lie nearest to the column border at 480, which would
    // leave no column at all; the slot keeps column 2.
    EXPECT_EQ(GridSlot::approximating({470, 460, 10, 10}, area, grid, 8), (GridSlot{grid, {2, 2}, {2, 2}}));
    // An empty area gives nothing to measure against, so the whole grid is taken.
    EXPECT_EQ(GridSlot::approximating({10, 10, 50, 50}, {}, grid, 8), (GridSlot{grid, {0, 0}, {5, 3}}));
}

TEST(GridSlot, CountsBelowOneReadAsOne) {
    EXPECT_EQ(GridSize(0, -3), storedGrid(1, 1));
    for (const GridSize broken : {storedGrid(0, -3), storedGrid(least, least)}) {
        EXPECT_EQ((GridSlot{broken, {2, 2}, {5, 5}}.rect(area, 8)), (Rect{8, 33, 1424, 859}));
        EXPECT_EQ(GridSlot::cell({700, 700}, area, broken), (GridCell{0, 0}));
        EXPECT_EQ(GridSlot::approximating(area, area, broken, 8), (GridSlot{broken, {0, 0}, {0, 0}}));
    }
}

// Spans saturate: most - least + 1 stays at `most`, and 0 to `most` would be one more than fits.
// In `cell`, `most` turned into a double rounds up to 2^63, which no longer fits the integer, so
// the index has to be limited without converting that value back.
TEST(GridSlot, ExtremeNumbersNeverOverflow) {
    const GridSize huge{most, most};
    EXPECT_EQ((GridSlot{grid, {least, least}, {most, most}}.rect(area, 8)), (Rect{8, 33, 1424, 859}));
    EXPECT_EQ((GridSlot{huge, {least, least}, {most, most}}.rect(area, 0)), area);
    EXPECT_EQ((GridSlot{grid, {least, most}, {most, least}}.span()), (GridSlot::Span{most, least}));
    EXPECT_EQ((GridSlot{grid, {0, 0}, {most, 0}}.span()), (GridSlot::Span{most, 1}));
    EXPECT_EQ(GridSlot::cell({1440, 1e300}, area, huge), (GridCell{most - 1, most - 1}));
}

// Infinities go to the cell at their end of the axis and NaN goes to cell 0, since converting
// either to an integer is undefined in C++.
TEST(GridSlot, NonFiniteCoordinatesFallInsideTheGrid) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(GridSlot::cell({infinity, -infinity}, area, grid), (GridCell{5, 0}));
    EXPECT_EQ(GridSlot::cell({nan, nan}, area, grid), (GridCell{0, 0}));
    EXPECT_EQ(GridSlot::approximating({0, nan, infinity, nan}, area, grid, 8),
              (GridSlot{grid, {0, 0}, {5, 0}}));
}

} // namespace
} // namespace kestrun
