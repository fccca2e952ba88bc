/*
 * Covers the rectangle arithmetic for moving windows between screens and keeping them visible. The
 * functions are independent of each other and differ mainly in what they may change: `map` and
 * `fittedInside` may shrink a frame, `keptInside` only moves it, and `fittingScale` returns just a
 * factor.
 */
#include "core/geometry/ScreenGeometry.h"

#include "support/PrintGeometry.h"

#include <gtest/gtest.h>

#include <tuple>

namespace kestrun {
namespace {

// The new y is 900 - 20 - 200 = 680, counted from the opposite edge to the opposite side of the
// rectangle, so the height has to be subtracted too.
TEST(ScreenGeometry, FlipIsItsOwnInverse) {
    const Rect flipped = ScreenGeometry::flip({10, 20, 300, 200}, 900);
    EXPECT_EQ(flipped, (Rect{10, 680, 300, 200}));
    EXPECT_EQ(ScreenGeometry::flip(flipped, 900), (Rect{10, 20, 300, 200}));
}

// The place is the share of free space before the frame: 260 of 1040 is a quarter, and a quarter
// of 1920 - 400 = 1520 gives 1440 + 380 = 1820. Shares outside 0 to 1 are clamped. A frame as wide
// as its area has no free space to divide by and is centred, at 1440 + 240 = 1680.
TEST(ScreenGeometry, MapKeepsTheRelativePlaceAndOnlyEverShrinks) {
    const Rect small{0, 25, 1440, 875};
    const Rect large{1440, 0, 1920, 1080};
    EXPECT_EQ(ScreenGeometry::map(large, large, small), small);
    const std::pair<Rect, Rect> cases[] = {
        {{0, 25, 400, 300}, {1440, 0, 400, 300}},
        {{260, 600, 400, 300}, {1820, 780, 400, 300}},
        {{0, 25, 1440, 300}, {1680, 0, 1440, 300}},
        {{-200, 800, 400, 300}, {1440, 780, 400, 300}},
    };
    for (const auto& [frame, mapped] : cases) EXPECT_EQ(ScreenGeometry::map(frame, small, large), mapped);
}

// A frame that fits keeps even its fraction, 180.5. One that must shrink takes the whole points
// within the area: from 10.5 to 810.7 that is 11 to 810, a width of 799. Rounding to the nearest
// point could stick out.
TEST(ScreenGeometry, FittedInsideMovesAsLittleAsItCanAndShrinksToWholePoints) {
    const Rect panel{0, 25, 1440, 875};
    // 1920 by 1080 pixels at 1.5 pixels a point, less a dock of 32 pixels along the bottom.
    const Rect scaled{0, 0, 1280, 1048 / 1.5};
    const std::tuple<Rect, Rect, Rect> cases[] = {
        {{300, 180.5, 840, 564}, panel, {300, 180.5, 840, 564}},
        {{1300, 800, 300, 200}, panel, {1140, 700, 300, 200}},
        {{-20, -5, 100, 100}, panel, {0, 25, 100, 100}},
        {{148, -10.5, 984, 720}, scaled, {148, 0, 984, 698}},
        {{-50, 0, 2000, 1000}, {10.5, 25.5, 800.2, 600.9}, {11, 26, 799, 600}},
    };
    for (const auto& [rect, area, kept] : cases)
        EXPECT_EQ(ScreenGeometry::fittedInside(rect, area), kept) << rect.x;
}

TEST(ScreenGeometry, KeptInsideMovesOnlyAsFarAsItSticksOut) {
    const Rect area{0, 25, 1440, 875};
    const std::pair<Rect, Rect> cases[] = {
        {{100, 100, 800, 500}, {100, 100, 800, 500}},
        {{1320, 791, 800, 500}, {640, 400, 800, 500}},
        {{-50, 0, 800, 500}, {0, 25, 800, 500}},
        // Too large: its top-left corner stays where the eye finds it.
        {{900, 700, 1600, 1000}, {0, 25, 1600, 1000}},
    };
    for (const auto& [frame, kept] : cases) EXPECT_EQ(ScreenGeometry::keptInside(frame, area), kept);
}

// The 12 points are kept free on both sides: 640 - 24 = 616 for a width of 720 is tighter than 320
// for a height of 192. In a 20 by 20 area the margins leave less than nothing, and the scale stops
// at 0.
TEST(ScreenGeometry, FittingScaleShrinksByTheTighterAxisAndNeverGrows) {
    const Size palette{720, 192};
    const std::pair<Rect, double> cases[] = {
        {{0, 0, 1440, 875}, 1},          {{0, 0, 744, 216}, 1}, {{0, 0, 640, 344}, 616.0 / 720},
        {{0, 0, 1000, 120}, 96.0 / 192}, {{0, 0, 20, 20}, 0},
    };
    for (const auto& [area, scale] : cases)
        EXPECT_DOUBLE_EQ(ScreenGeometry::fittingScale(palette, area, 12), scale) << area.width;
}

// Distance is counted from the rectangle's centre and decides only when nothing overlaps. {1000,
// 450, 800, 100} has its centre at (1400, 500), 400 from the first screen and 100 from the second.
// Ties go to the earlier screen.
TEST(ScreenGeometry, BestScreenGoesByOverlapThenByDistance) {
    const std::vector<Rect> screens{{0, 0, 1000, 800}, {1000, 0, 1000, 400}};
    const std::pair<Rect, std::size_t> cases[] = {
        {{950, 0, 200, 100}, 1},    // more of it on the second
        {{900, 0, 200, 100}, 0},    // equal overlaps
        {{1000, 450, 800, 100}, 1}, // touches the first, but is nearer to the second
        {{1050, 450, 100, 100}, 0}, // equally near
    };
    for (const auto& [rect, index] : cases)
        EXPECT_EQ(ScreenGeometry::bestScreenIndex(rect, screens), index) << rect.x;
    EXPECT_EQ(ScreenGeometry::bestScreenIndex({0, 0, 10, 10}, {}), std::nullopt);
}

TEST(ScreenGeometry, ClosenessIncludesTheToleranceOnEachNumber) {
    const Rect frame{10, 10, 100, 100};
    EXPECT_TRUE(ScreenGeometry::isClose(frame, {12, 8, 102, 98}, 2));
    // Shifts one number at a time through member pointers, so that a comparison which forgets a
    // field fails here.
    for (const auto number : {&Rect::x, &Rect::y, &Rect::width, &Rect::height}) {
        Rect other = frame;
        other.*number += 2.5;
        EXPECT_FALSE(ScreenGeometry::isClose(frame, other, 2));
    }
}

} // namespace
} // namespace kestrun
