#include "platform/linux/screens/Strut.h"

#include <limits>

namespace kestrun {

std::vector<Strut> Strut::parse(std::span<const std::uint32_t> items) {
    constexpr std::size_t edges = 4;
    const bool isPartial = items.size() >= 3 * edges;
    std::vector<Strut> struts;
    for (std::size_t edge = 0; edge < edges && items.size() >= edges; ++edge) {
        if (items[edge] == 0) continue;
        struts.push_back(
            {.edge = static_cast<Edge>(edge),
             .depth = static_cast<double>(items[edge]),
             .start = isPartial ? items[edges + 2 * edge] : 0.0,
             .end = isPartial ? items[edges + 2 * edge + 1] + 1.0 : std::numeric_limits<double>::max()});
    }
    return struts;
}

Rect Strut::remainder(const Rect& area, Size root) const {
    const bool isSide = edge == Edge::left || edge == Edge::right;
    const bool isAlongside =
        isSide ? start < area.maxY() && end > area.minY() : start < area.maxX() && end > area.minX();
    if (!isAlongside) return area;

    Rect free = Rect::from({}, root);
    if (edge == Edge::left) free.x = depth;
    if (edge == Edge::top) free.y = depth;
    double& length = isSide ? free.width : free.height;
    length = std::max(0.0, length - depth);

    const Rect rest = area.intersection(free);
    return rest.isEmpty() ? area : rest;
}

} // namespace kestrun
