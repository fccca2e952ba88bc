/*
 * Steers a drag session with pointer positions and checks what it selects: a preset tile, a range
 * of grid cells or nothing. The anchor is one corner of the range and the pointer the other, and
 * toggling locks the anchor in the cell under the pointer. Comparing the session with an untouched
 * copy shows that no hover, anchor or lock lingers after a reset.
 */
#include "core/palette/DragPaletteSession.h"

#include "support/PrintGeometry.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

constexpr GridSize grid{6, 4};

class DragPaletteSessionTest : public testing::Test {
protected:
    /// Moves the pointer to a point of the palette.
    void moveTo(double x, double y) { session.update({1000 + x, 500 + y}); }

    // The move has to come first, because the toggle acts on whatever the pointer is over.
    void lockAt(double x, double y) {
        moveTo(x, y);
        session.toggleAnchor();
    }

    // Answers only for selected cells. A hovered tile can also be placed as a grid slot, so the
    // kind of selection is checked before its placement is read.
    std::optional<GridSlot> range() const {
        const auto selection = session.selection();
        if (!selection || !std::holds_alternative<GridSlot>(selection->value)) return std::nullopt;
        return std::get<GridSlot>(selection->placement().value);
    }

    const ScopedLanguage english{AppLanguage::english};
    // The palette lies away from the screen's origin, so mixing up screen and palette coordinates
    // would show.
    const DragPaletteSession fresh{DragPaletteLayout(grid), {1000, 500, 524, 192}};
    DragPaletteSession session = fresh;
};

TEST_F(DragPaletteSessionTest, TilesMeetHalfwayAcrossTheirSpacing) {
    // Each tile reaches 3 past its frame, half the spacing of 6. Tile 0 spans x 16 to 64 and so
    // answers from 13 up to, but not including, 67, where tile 1 begins.
    const std::pair<Point, std::optional<std::size_t>> cases[] = {{{13, 33}, 0},
                                                                  {{66.9, 40}, 0},
                                                                  {{67, 40}, 1},
                                                                  {{282.9, 146.9}, 14},
                                                                  {{283, 100}, std::nullopt},
                                                                  {{12.9, 40}, std::nullopt}};
    for (const auto& [point, index] : cases) {
        moveTo(point.x, point.y);
        EXPECT_EQ(session.hoveredPresetIndex, index) << point.x;
    }
}

TEST_F(DragPaletteSessionTest, AnchorFollowsThePointerUnlessLocked) {
    moveTo(20, 40);
    moveTo(310, 40);
    lockAt(450, 140);
    // The anchor was not locked at the earlier points, so the range is just the cell under the
    // pointer.
    EXPECT_EQ(range(), (GridSlot{grid, {4, 3}, {4, 3}}));

    moveTo(350, 70);
    // The pointer is now above and left of the anchor, yet the range still runs from its top left
    // to its bottom right cell: columns 1 to 4 and rows 1 to 3.
    ASSERT_EQ(range(), (GridSlot{grid, {1, 1}, {4, 3}}));
    EXPECT_EQ(session.selection()->label(), "4 × 3 cells");
    const ScopedLanguage japanese(AppLanguage::japanese);
    EXPECT_EQ(session.selection()->label(), "4 × 3 マス");

    // Unlocking lets the anchor jump to the pointer's cell.
    session.toggleAnchor();
    EXPECT_EQ(range(), (GridSlot{grid, {1, 1}, {1, 1}}));
}

TEST_F(DragPaletteSessionTest, OnlyALockedRangeSurvivesASlipOffTheGrid) {
    lockAt(350, 70);
    // Slightly below the grid, a locked range sticks to the last row; 6 further down, the lock is
    // lost too.
    moveTo(350, 148);
    EXPECT_EQ(range(), (GridSlot{grid, {1, 1}, {1, 3}}));
    moveTo(350, 154);
    EXPECT_EQ(session, fresh);

    moveTo(350, 70);
    moveTo(350, 148);
    EXPECT_EQ(session, fresh);
}

TEST_F(DragPaletteSessionTest, TileReplacesALockedRangeAndCannotBeLocked) {
    lockAt(350, 70);
    // The toggle has no effect over a tile, though moving there has already dropped the locked
    // range.
    lockAt(80, 40);
    ASSERT_TRUE(session.selection());
    EXPECT_EQ(session.selection()->label(), "Right Half");
    EXPECT_EQ(session.selection()->placement(), (DragPlacement{GridSlot{grid, {3, 0}, {5, 3}}}));
    EXPECT_FALSE(session.anchorLocked);

    // The palette is 524 wide, so x 524 is already outside it.
    moveTo(524, 100);
    EXPECT_EQ(session, fresh);
    EXPECT_FALSE(session.selection());
}

} // namespace
} // namespace kestrun
