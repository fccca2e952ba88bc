#pragma once

#include "core/palette/DragPaletteLayout.h"

#include <array>
#include <optional>

namespace kestrun {

/// What one of the mini palette's four grid-size buttons does.
enum class GridStep { fewerColumns, moreColumns, fewerRows, moreRows };

/// The grid after the step; the same grid when it is at its limit.
GridSize stepped(GridSize grid, GridStep step);

/// One counter in the header of the mini palette's grid, in the palette's coordinates.
struct GridControl {
    struct Button {
        GridStep step;
        Rect frame;
    };

    Rect label;
    Button fewer;
    Rect value;
    Button more;
};

/// The counter of the columns, then that of the rows.
std::array<GridControl, 2> gridControlLayout();

/// The step of the button at `point`, or all but at it.
std::optional<GridStep> gridStepAt(Point point);

} // namespace kestrun
