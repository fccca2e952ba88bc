/*
 * Compares the frame a window was given with the one it has and names the first difference beyond
 * tolerance, sizes before position.
 */
#include "core/geometry/PlacementCheck.h"

#include <cmath>

namespace kestrun::PlacementCheck {
namespace {

bool exceeds(Size a, Size b) {
    return a.width - b.width > sizeTolerance || a.height - b.height > sizeTolerance;
}

} // namespace

std::optional<Misfit> misfit(const Rect& target, const Rect& actual) {
    // 30 points too wide and 30 too short gives minimumSize, as this test runs first.
    if (exceeds(actual.size(), target.size())) return Misfit::minimumSize;
    if (exceeds(target.size(), actual.size())) return Misfit::maximumSize;
    if (std::abs(actual.minX() - target.minX()) > positionTolerance ||
        std::abs(actual.minY() - target.minY()) > positionTolerance)
        return Misfit::notMoved;
    return std::nullopt;
}

} // namespace kestrun::PlacementCheck
