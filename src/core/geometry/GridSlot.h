#pragma once

#include "core/geometry/Rect.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace kestrun {

/// The fields may hold any number, as a hand-edited file can; the geometry reads a count below 1 as 1.
struct GridSize {
    std::int64_t cols = 1;
    std::int64_t rows = 1;
    bool operator==(const GridSize&) const = default;

    constexpr GridSize() = default;
    /// Raises each count to at least 1.
    constexpr GridSize(std::int64_t columnCount, std::int64_t rowCount)
        : cols(std::max<std::int64_t>(columnCount, 1)), rows(std::max<std::int64_t>(rowCount, 1)) {}

    /// "6 × 4".
    std::string label() const;

    /// How large one cell is in `area`; zero where the gaps leave no room.
    Size cellSize(const Rect& area, double gap) const;
};

/// The sizes that the user is offered to choose from.
inline constexpr auto usualGridSizes = std::to_array<GridSize>({{4, 2}, {6, 4}, {8, 6}, {12, 8}});

/// Counted from the top-left cell, (0, 0).
struct GridCell {
    std::int64_t col = 0;
    std::int64_t row = 0;
    bool operator==(const GridCell&) const = default;
};

/// The cells from `from` to `to` inclusive. The corners may be reversed or lie outside the grid.
struct GridSlot {
    GridSize grid;
    GridCell from;
    GridCell to;
    bool operator==(const GridSlot&) const = default;

    struct Span {
        std::int64_t cols = 0;
        std::int64_t rows = 0;
        bool operator==(const Span&) const = default;
    };

    /// The range between two cells given in any order, with `from` as its top-left corner.
    static GridSlot spanning(GridSize grid, GridCell a, GridCell b);

    /// The cell under `point`; a point outside `area` falls to the nearest cell.
    static GridCell cell(Point point, const Rect& area, GridSize grid);

    /// The slot that best covers a window's frame; never reversed, always inside the grid.
    static GridSlot approximating(const Rect& frame, const Rect& area, GridSize grid, double gap);

    /// The frame of these cells in `area`, in whole points; cells outside the grid are pulled to its edge.
    Rect rect(const Rect& area, double gap) const;

    /// About the same part of the area on another grid; never reversed, always inside that grid.
    GridSlot rescaled(GridSize newGrid) const;

    /// The cells counted between the corners as stored: zero or negative when they are reversed.
    Span span() const;
};

} // namespace kestrun
