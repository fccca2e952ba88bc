/*
 * Checks the automatic tiling of windows into rows and columns. `plan` starts from
 * `preferredColumns`, tries other column counts when a minimum size does not fit, and grows
 * windows beyond their cells when no count works, listing those in `overlappedIndices`.
 * `readingOrder` sorts existing frames by rows and does not depend on the plan.
 */
#include "core/layout/TileLayout.h"

#include "support/PrintGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace kestrun {
namespace {

using Indices = std::vector<std::size_t>;

constexpr Rect area{0, 25, 1440, 875};

TEST(TileLayout, PrefersASquareGridAndFewerColumnsInPortrait) {
    for (const auto& [count, columns] : {std::pair{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}, {7, 3}, {10, 4}})
        EXPECT_EQ(TileLayout::preferredColumns(count, area), columns) << count;
    for (const auto& [count, columns] : {std::pair{2, 1}, {5, 2}, {10, 3}})
        EXPECT_EQ(TileLayout::preferredColumns(count, {0, 0, 900, 1440}), columns) << count;
}

// Three columns are (1440 - 4 * 8) / 3 = 469.33 wide, while the two windows left for the second
// row share its full width at 708 each. No windows give an empty plan.
TEST(TileLayout, ShortLastRowFillsTheWidth) {
    const TilePlan expected{{{8, 33, 469, 426},
                             {485, 33, 469, 426},
                             {963, 33, 469, 426},
                             {8, 467, 708, 426},
                             {724, 467, 708, 426}},
                            3,
                            2,
                            {}};
    EXPECT_EQ(TileLayout::plan(5, area, {}, 8), expected);
    EXPECT_EQ(TileLayout::plan(0, area, {}, 8), TilePlan{});
}

TEST(TileLayout, TakesTheNearestColumnCountInWhichEveryWindowFits) {
    const struct {
        int count;
        Size minimum;
        int columns;
    } cases[] = {{2, {708.5, 0}, 2}, {2, {708.51, 0}, 1}, {5, {500, 0}, 2}, {5, {0, 500}, 5}};
    for (const auto& c : cases) {
        const TilePlan plan = TileLayout::plan(c.count, area, {c.minimum}, 8);
        EXPECT_EQ(plan.columns, c.columns) << c.minimum.width;
        EXPECT_TRUE(plan.overlappedIndices.empty());
    }
    // Two and four columns are equally near to three, and both give the last of five windows a row of its
    // own.
    EXPECT_EQ(TileLayout::plan(5, area, {{}, {}, {}, {}, {1000, 0}}, 8).columns, 2);
}

// The second window needs 1000 points at x = 724 and is pushed back to 1440 - 1000 = 440, over its
// neighbour and into the outer gap. The third asks for 2000 but is cut to the area's 1440, and its
// height of 600 puts it at y = 900 - 600 = 300.
TEST(TileLayout, GrowsWindowsThatFitNowhereWithoutLeavingTheArea) {
    const TilePlan expected{{{8, 33, 708, 426}, {440, 33, 1000, 426}, {0, 300, 1440, 600}}, 2, 2, {1, 2}};
    EXPECT_EQ(TileLayout::plan(3, area, {{}, {1000, 0}, {2000, 600}}, 8), expected);
}

// Tops up to 40 apart share a row, so the frame at x = 0 precedes the higher one at x = 500; with
// 39 they are two rows.
TEST(TileLayout, ReadingOrderGoesByRowThenByColumnThenByIndex) {
    const std::vector<Rect> frames{{0, 500, 10, 10}, {500, 0, 10, 10}, {0, 40, 10, 10}, {0, 500, 10, 10}};
    EXPECT_EQ(TileLayout::readingOrder(frames, 40), (Indices{2, 1, 0, 3}));
    EXPECT_EQ(TileLayout::readingOrder(frames, 39), (Indices{1, 2, 0, 3}));
}

// Neighbouring steps are 30 apart and look like one row, but the first and third are 60 apart.
// Comparing tops pairwise with a tolerance is therefore not transitive, and `std::sort` has
// undefined behaviour with such an order. The test asks only that each index comes back once, not
// for a particular order.
TEST(TileLayout, ReadingOrderSurvivesAStaircaseOfAlmostEqualRows) {
    std::vector<Rect> stairs;
    for (int i = 0; i < 100; ++i) stairs.push_back({-10.0 * i, 30.0 * i, 10, 10});
    Indices all(stairs.size());
    std::iota(all.begin(), all.end(), 0);
    EXPECT_TRUE(std::ranges::is_permutation(TileLayout::readingOrder(stairs, 40), all));
}

} // namespace
} // namespace kestrun
