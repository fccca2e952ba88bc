#pragma once

#include "core/geometry/Rect.h"

#include <vector>

namespace kestrun {

struct TilePlan {
    /// One for each window, in the order given.
    std::vector<Rect> frames;
    int columns = 0;
    int rows = 0;
    /// The windows that were grown to their minimum size and may cover a neighbour, ascending.
    std::vector<std::size_t> overlappedIndices;
    bool operator==(const TilePlan&) const = default;
};

/// The automatic layout of a set of windows.
namespace TileLayout {

/// The grid nearest to the preferred one in which every window's minimum size fits; failing that, the
/// preferred grid with the cells that are too small grown. `minimumSizes` may be shorter than `count`.
TilePlan plan(int count, const Rect& area, const std::vector<Size>& minimumSizes, double gap);

/// As square a grid as the count allows, with the longer side along the area's longer side.
int preferredColumns(int count, const Rect& area);

/// The frames' indices from top to bottom and left to right; centres within `rowTolerance` share a row.
std::vector<std::size_t> readingOrder(const std::vector<Rect>& frames, double rowTolerance);

} // namespace TileLayout

} // namespace kestrun
