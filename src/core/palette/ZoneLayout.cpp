/*
 * Derives drop zones from column weights and finds the one that a point falls in. The zones are
 * rebuilt at each call and carry their own grid, so a lookup turns the point into a cell of that
 * grid and compares cells, not rectangles.
 */
#include "core/palette/ZoneLayout.h"

#include <initializer_list>
#include <numeric>

namespace kestrun::ZoneLayouts {
namespace {

/// In each row, one zone for each weight, that many columns wide.
std::vector<GridSlot> zones(std::initializer_list<int> weights, int rows = 1) {
    // Weights 3 and 2 make a grid of five columns with zones on columns 0 to 2 and 3 to 4, hence
    // 60 % and 40 %.
    const GridSize grid(std::accumulate(weights.begin(), weights.end(), 0), rows);
    std::vector<GridSlot> result;
    for (int row = 0; row < rows; ++row) {
        int col = 0;
        for (const int weight : weights) {
            result.push_back({grid, {col, row}, {col + weight - 1, row}});
            col += weight;
        }
    }
    return result;
}

} // namespace

std::vector<GridSlot> slots(ZoneLayout layout) {
    switch (layout) {
    case ZoneLayout::halves: return zones({1, 1});
    case ZoneLayout::wideLeft: return zones({3, 2});
    case ZoneLayout::wideRight: return zones({2, 3});
    case ZoneLayout::thirds: return zones({1, 1, 1});
    case ZoneLayout::quarters: return zones({1, 1}, 2);
    case ZoneLayout::grid:
    case ZoneLayout::palette: break;
    }
    return {};
}

std::optional<GridSlot> slot(ZoneLayout layout, Point point, const Rect& area) {
    if (area.isEmpty()) return std::nullopt;
    for (const GridSlot& zone : slots(layout)) {
        const GridCell cell = GridSlot::cell(point, area, zone.grid);
        // A zone is one row high, so testing its first row is enough; its last column is
        // inclusive.
        if (cell.row == zone.from.row && cell.col >= zone.from.col && cell.col <= zone.to.col) return zone;
    }
    return std::nullopt;
}

} // namespace kestrun::ZoneLayouts
