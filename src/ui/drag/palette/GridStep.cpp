/*
 * Places the two grid counters in the header and turns a point into a step and a step into a new
 * grid.
 */
#include "ui/drag/palette/GridStep.h"

#include "core/settings/AppSettings.h"

namespace kestrun {
namespace {

constexpr double buttonReach = 2;

// `fromRight` runs from the grid area's right edge to the counter's left one. A counter is 68
// wide, so the one at 68 ends flush with the grid, and the one at 146 ends 10 before it.
GridControl control(double fromRight, GridStep fewer, GridStep more) {
    const auto piece = [x = DragPaletteLayout::gridArea.maxX() - fromRight](double offset, double width) {
        return Rect{x + offset, DragPaletteLayout::gridHeaderOrigin.y - 1, width, 17};
    };
    return {piece(0, 14), {fewer, piece(16, 17)}, piece(33, 18), {more, piece(51, 17)}};
}

} // namespace

GridSize stepped(GridSize grid, GridStep step) {
    switch (step) {
    case GridStep::fewerColumns: --grid.cols; break;
    case GridStep::moreColumns: ++grid.cols; break;
    case GridStep::fewerRows: --grid.rows; break;
    case GridStep::moreRows: ++grid.rows; break;
    }
    return AppSettings::clampDragGrid(grid);
}

std::array<GridControl, 2> gridControlLayout() {
    return {control(146, GridStep::fewerColumns, GridStep::moreColumns),
            control(68, GridStep::fewerRows, GridStep::moreRows)};
}

std::optional<GridStep> gridStepAt(Point point) {
    // Even when grown by `buttonReach` the buttons stay apart: a counter's two cover 14 to 35 and
    // 49 to 70, and the next counter starts at 78. The order of the search therefore doesn't
    // matter.
    for (const GridControl& counter : gridControlLayout())
        for (const auto& button : {counter.fewer, counter.more})
            if (button.frame.insetBy(-buttonReach).contains(point)) return button.step;
    return std::nullopt;
}

} // namespace kestrun
