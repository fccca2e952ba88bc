#include "core/layout/TileLayout.h"

#include "core/geometry/GridSlot.h"
#include "core/geometry/ScreenGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kestrun::TileLayout {
namespace {

int dividedRoundingUp(int count, int divisor) {
    return (count - 1) / divisor + 1;
}

/// The windows row by row; a short last row has wider cells, so that it still fills the area.
TilePlan gridPlan(int count, int columns, const Rect& area, double gap) {
    TilePlan plan{.columns = columns, .rows = dividedRoundingUp(count, columns)};
    for (int row = 0; row < plan.rows; ++row) {
        const GridSize grid(std::min(columns, count - row * columns), plan.rows);
        for (int col = 0; col < grid.cols; ++col)
            plan.frames.push_back(GridSlot{grid, {col, row}, {col, row}}.rect(area, gap));
    }
    return plan;
}

/// Every possible column count, nearest to the preferred one first and the smaller of two equally near.
std::vector<int> candidateColumns(int count, int preferred) {
    std::vector<int> candidates(static_cast<std::size_t>(count));
    std::iota(candidates.begin(), candidates.end(), 1);
    std::ranges::stable_sort(candidates, {},
                             [preferred](int columns) { return std::abs(columns - preferred); });
    return candidates;
}

/// The windows whose minimum size does not fit into their frame.
std::vector<std::size_t> crampedIndices(const std::vector<Rect>& frames,
                                        const std::vector<Size>& minimumSizes) {
    constexpr double roundingSlack = 0.5;
    std::vector<std::size_t> cramped;
    for (std::size_t i = 0; i < std::min(frames.size(), minimumSizes.size()); ++i)
        if (minimumSizes[i].width > frames[i].width + roundingSlack ||
            minimumSizes[i].height > frames[i].height + roundingSlack)
            cramped.push_back(i);
    return cramped;
}

/// The cell grown to `minimum` from its top-left corner, and pushed back where it would leave the area.
Rect grown(const Rect& cell, Size minimum, const Rect& area) {
    const Size size{std::min(area.size().width, std::max(minimum.width, cell.width)),
                    std::min(area.size().height, std::max(minimum.height, cell.height))};
    return ScreenGeometry::keptInside(Rect::from(cell.origin(), size), area).rounded();
}

bool readsBefore(const Rect& a, const Rect& b, double rowTolerance) {
    return std::abs(a.midY() - b.midY()) > rowTolerance ? a.midY() < b.midY() : a.midX() < b.midX();
}

} // namespace

TilePlan plan(int count, const Rect& area, const std::vector<Size>& minimumSizes, double gap) {
    if (count < 1) return {};
    const int preferred = preferredColumns(count, area);
    for (const int columns : candidateColumns(count, preferred)) {
        TilePlan candidate = gridPlan(count, columns, area, gap);
        if (crampedIndices(candidate.frames, minimumSizes).empty()) return candidate;
    }

    TilePlan repaired = gridPlan(count, preferred, area, gap);
    repaired.overlappedIndices = crampedIndices(repaired.frames, minimumSizes);
    for (const std::size_t i : repaired.overlappedIndices)
        repaired.frames[i] = grown(repaired.frames[i], minimumSizes[i], area);
    return repaired;
}

int preferredColumns(int count, const Rect& area) {
    if (count < 1) return 1;
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    return area.size().height > area.size().width ? dividedRoundingUp(count, side) : side;
}

std::vector<std::size_t> readingOrder(const std::vector<Rect>& frames, double rowTolerance) {
    // An insertion sort by hand: "in the same row" is not transitive, which the library's sorts require.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        auto place = order.end();
        while (place != order.begin() && readsBefore(frames[i], frames[*std::prev(place)], rowTolerance))
            --place;
        order.insert(place, i);
    }
    return order;
}

} // namespace kestrun::TileLayout
