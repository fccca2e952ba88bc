/*
 * Forces settings into their permitted ranges, one value at a time; clamping a record twice
 * changes nothing more.
 */
#include "core/settings/AppSettings.h"

#include <algorithm>
#include <cmath>

namespace kestrun {
namespace {

GridSize clamped(GridSize size, GridSize smallest, GridSize largest) {
    // Columns and rows are limited separately, so a 20 × 0 panel grid becomes 8 × 1.
    return {std::clamp(size.cols, smallest.cols, largest.cols),
            std::clamp(size.rows, smallest.rows, largest.rows)};
}

} // namespace

GridSize AppSettings::clampPanelGrid(GridSize size) {
    return clamped(size, {1, 1}, {8, 6});
}

GridSize AppSettings::clampDragGrid(GridSize size) {
    return clamped(size, {2, 2}, {12, 8});
}

double AppSettings::clampTranslucency(double translucency) {
    // NaN would slip through the comparisons below, so it is caught first; infinities get the
    // default too, not the nearest limit.
    if (!std::isfinite(translucency)) return PanelBackgrounds::defaultTranslucency;
    // Testing with <= also turns a negative zero into plain 0.0.
    return translucency <= 0 ? 0.0 : std::min(translucency, 1.0);
}

void AppSettings::clamp() {
    gap = std::clamp<std::int64_t>(gap, 0, maxGap);
    panelGrid = clampPanelGrid(panelGrid);
    dragGrid = clampDragGrid(dragGrid);
    panelTranslucency = clampTranslucency(panelTranslucency);
}

} // namespace kestrun
