/*
 * Resolves a placement to a frame; a slot receives the gap itself, while the centred window's
 * fallback size is a share of the whole, uninset area.
 */
#include "core/palette/DragPlacement.h"

#include "core/geometry/ScreenGeometry.h"

namespace kestrun {

Rect DragPlacement::rect(const Rect& area, double gap, std::optional<Size> currentWindowSize) const {
    if (const auto* slot = std::get_if<GridSlot>(&value)) return slot->rect(area, gap);
    const Size fallback{area.size().width * 0.6, area.size().height * 0.7};
    return ScreenGeometry::centered(currentWindowSize.value_or(fallback), area.insetBy(gap));
}

} // namespace kestrun
