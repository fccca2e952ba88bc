/*
 * Checks how a pointer position picks a drop zone, given as a grid and a span of its cells. The
 * uneven layouts use five columns, which puts the border of the wide zone at 3/5 or 2/5 of the
 * area: at 1000 wide, wideLeft changes zone between 590 and 610.
 */
#include "core/palette/ZoneLayout.h"

#include "support/PrintGeometry.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

using enum ZoneLayout;

constexpr Rect area{0, 0, 1000, 800};

TEST(ZoneLayout, PointFallsToItsZoneOrTheNearestOne) {
    const struct {
        ZoneLayout layout;
        Point point;
        GridSlot zone;
    } cases[] = {
        {halves, {-50, 2000}, {{2, 1}, {0, 0}, {0, 0}}}, {wideLeft, {590, 10}, {{5, 1}, {0, 0}, {2, 0}}},
        {wideLeft, {610, 10}, {{5, 1}, {3, 0}, {4, 0}}}, {wideRight, {410, 10}, {{5, 1}, {2, 0}, {4, 0}}},
        {thirds, {500, 10}, {{3, 1}, {1, 0}, {1, 0}}},   {quarters, {900, 700}, {{2, 2}, {1, 1}, {1, 1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoneLayouts::slot(c.layout, c.point, area), c.zone) << rawValue(c.layout);
}

TEST(ZoneLayout, GridPaletteAndEmptyAreasHaveNoZones) {
    EXPECT_EQ(ZoneLayouts::slot(grid, {1, 1}, area), std::nullopt);
    EXPECT_EQ(ZoneLayouts::slot(palette, {1, 1}, area), std::nullopt);
    // An area without height can't be divided, whatever its width.
    EXPECT_EQ(ZoneLayouts::slot(halves, {1, 1}, {0, 0, 1000, 0}), std::nullopt);
}

} // namespace
} // namespace kestrun
