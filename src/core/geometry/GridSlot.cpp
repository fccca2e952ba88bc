#include "core/geometry/GridSlot.h"

#include "core/text/Concat.h"

#include <cmath>
#include <limits>
#include <utility>

namespace kestrun {
namespace {

/// A stretch of one axis, in points.
struct Extent {
    double start;
    double length;
};

/// The columns or the rows of a grid, laid over a stretch of the screen.
class Axis {
public:
    Axis(Extent extent, std::int64_t count)
        : extent_(extent), last_(std::max<std::int64_t>(count, 1) - 1),
          count_(static_cast<double>(last_ + 1)) {}

    std::int64_t last() const { return last_; }

    double cell(double gap) const { return std::max(0.0, (extent_.length - gap * (count_ + 1)) / count_); }

    /// What the cells between two indices cover, with the gaps between them.
    Extent covering(std::int64_t a, std::int64_t b, double gap) const {
        const auto first = std::clamp<std::int64_t>(std::min(a, b), 0, last_);
        const auto cells =
            static_cast<double>(std::clamp<std::int64_t>(std::max(a, b), 0, last_) - first + 1);
        const double size = cell(gap);
        return {extent_.start + gap + static_cast<double>(first) * (size + gap),
                size * cells + gap * (cells - 1)};
    }

    std::int64_t cellAt(double position) const { return index(std::floor(inCells(position))); }
    std::int64_t cellAfterNearestLine(double position) const { return index(std::round(inCells(position))); }
    std::int64_t cellBeforeNearestLine(double position) const {
        return index(std::round(inCells(position)) - 1);
    }

private:
    double inCells(double position) const { return (position - extent_.start) / extent_.length * count_; }

    /// Clamps before converting, as an integer cannot hold a huge, infinite or undefined number.
    std::int64_t index(double whole) const {
        if (!(whole > 0)) return 0;
        return whole < static_cast<double>(last_) ? static_cast<std::int64_t>(whole) : last_;
    }

    Extent extent_;
    std::int64_t last_;
    double count_;
};

Axis columnsOf(const Rect& area, GridSize grid) {
    return {{area.minX(), area.size().width}, grid.cols};
}

Axis rowsOf(const Rect& area, GridSize grid) {
    return {{area.minY(), area.size().height}, grid.rows};
}

/// `to - from + 1`, stopping at the ends of the integer range.
std::int64_t inclusiveCount(std::int64_t from, std::int64_t to) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t distance = 0;
    if (__builtin_sub_overflow(to, from, &distance)) return to > from ? Limits::max() : Limits::min();
    return distance == Limits::max() ? distance : distance + 1;
}

/// Holds the product of any two counts.
__extension__ using Wide = __int128;

/// The first and the last cell of a range when an axis of `count` cells is cut into `newCount`.
std::pair<std::int64_t, std::int64_t> rescaledRange(Wide from, Wide to, Wide count, Wide newCount) {
    count = std::max<Wide>(count, 1);
    newCount = std::max<Wide>(newCount, 1);
    const auto inside = [&](Wide cell) {
        return static_cast<std::int64_t>(std::clamp<Wide>(cell, 0, newCount - 1));
    };
    return {inside(from * newCount / count), inside((to + 1) * newCount / count - 1)};
}

} // namespace

std::string GridSize::label() const {
    return concat(cols, " × ", rows);
}

Size GridSize::cellSize(const Rect& area, double gap) const {
    return {columnsOf(area, *this).cell(gap), rowsOf(area, *this).cell(gap)};
}

GridSlot GridSlot::spanning(GridSize grid, GridCell a, GridCell b) {
    return {grid,
            {std::min(a.col, b.col), std::min(a.row, b.row)},
            {std::max(a.col, b.col), std::max(a.row, b.row)}};
}

GridCell GridSlot::cell(Point point, const Rect& area, GridSize grid) {
    if (area.isEmpty()) return {};
    return {columnsOf(area, grid).cellAt(point.x), rowsOf(area, grid).cellAt(point.y)};
}

GridSlot GridSlot::approximating(const Rect& frame, const Rect& area, GridSize grid, double gap) {
    const Axis cols = columnsOf(area, grid);
    const Axis rows = rowsOf(area, grid);
    if (area.isEmpty()) return {grid, {0, 0}, {cols.last(), rows.last()}};

    // The grid's lines run through the middle of the gaps.
    const Rect grown = frame.insetBy(-gap / 2);
    const GridCell first{cols.cellAfterNearestLine(grown.minX()), rows.cellAfterNearestLine(grown.minY())};
    const GridCell last{cols.cellBeforeNearestLine(grown.maxX()), rows.cellBeforeNearestLine(grown.maxY())};
    return {grid, first, {std::max(first.col, last.col), std::max(first.row, last.row)}};
}

Rect GridSlot::rect(const Rect& area, double gap) const {
    const Extent across = columnsOf(area, grid).covering(from.col, to.col, gap);
    const Extent down = rowsOf(area, grid).covering(from.row, to.row, gap);
    return Rect{across.start, down.start, across.length, down.length}.rounded();
}

GridSlot GridSlot::rescaled(GridSize newGrid) const {
    const auto [left, right] = rescaledRange(from.col, to.col, grid.cols, newGrid.cols);
    const auto [top, bottom] = rescaledRange(from.row, to.row, grid.rows, newGrid.rows);
    return spanning(newGrid, {left, top}, {right, bottom});
}

GridSlot::Span GridSlot::span() const {
    return {inclusiveCount(from.col, to.col), inclusiveCount(from.row, to.row)};
}

} // namespace kestrun
