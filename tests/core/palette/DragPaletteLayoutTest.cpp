/*
 * Checks the drag palette's geometry with exact numbers: where its tiles sit, where it opens
 * beside the pointer, and which screen rectangle a chosen placement yields. The tests share one
 * screen area that starts at y 25, so a calculation that forgets the area's origin fails.
 */
#include "core/palette/DragPaletteLayout.h"

#include "support/PrintGeometry.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

constexpr Rect area{0, 25, 1440, 875};

TEST(DragPaletteLayout, FifteenTilesStandInRowsOfFive) {
    const auto items = DragPaletteLayout({6, 4}).presetItems;
    ASSERT_EQ(items.size(), 15U);
    EXPECT_EQ(items[0].frame, (Rect{16, 36, 48, 32}));
    // Tile 14 is column 4 of row 2. Tiles are 6 apart, so x is 16 + 4 × 54 = 232 and y is 36 + 2 ×
    // 38 = 112.
    EXPECT_EQ(items[14].frame, (Rect{232, 112, 48, 32}));
    EXPECT_EQ(items[9].preset.id, "right-two-thirds");
    EXPECT_EQ(items[9].preset.figureRect, (Rect{1.0 / 3, 0, 2.0 / 3, 1}));
    // A column is (1440 - 4 × 8) / 3 = 469.33 wide, so the tile starts at 8 + 469.33 + 8, rounded
    // to 485.
    EXPECT_EQ(items[9].preset.placement.rect(area, 8, std::nullopt), (Rect{485, 33, 947, 859}));
}

TEST(DragPaletteLayout, OpensAboveThePointerWhereThereIsRoomAndStaysOnScreen) {
    // The palette is centred on the pointer and ends 24 above it: 700 - 262 = 438 and 500 - 24 -
    // 192 = 284. At y 150 it would leave the area, so it opens 24 below, at 174. At y 253 it just
    // fits, because 37 is the area's top plus the margin of 12.
    const std::pair<Point, Point> cases[] = {{{700, 500}, {438, 284}},
                                             {{100, 150}, {12, 174}},
                                             {{1430, 253}, {904, 37}},
                                             {{700.5, 2000}, {439, 696}}};
    for (const auto& [pointer, origin] : cases)
        EXPECT_EQ(DragPaletteLayout::paletteOrigin(pointer, {524, 192}, area, 24, 12), origin) << pointer.x;
    // When the palette is larger than the area, the top left margin wins.
    EXPECT_EQ(DragPaletteLayout::paletteOrigin({50, 50}, {524, 192}, {0, 0, 100, 100}, 24, 12),
              (Point{12, 12}));
}

TEST(DragPlacement, CenterKeepsTheWindowsSizeOrChoosesOne) {
    const DragPlacement center{DragPlacement::Center{}};
    // Without a window size, 60% of the width and 70% of the height are taken: 864 and 612.5,
    // rounded to 613.
    EXPECT_EQ(center.rect(area, 8, std::nullopt), (Rect{288, 156, 864, 613}));
    EXPECT_EQ(center.rect(area, 8, Size{800, 600}), (Rect{320, 163, 800, 600}));
    EXPECT_EQ(center.rect(area, 8, Size{3000, 3000}), (Rect{8, 33, 1424, 859}));
}

} // namespace
} // namespace kestrun
