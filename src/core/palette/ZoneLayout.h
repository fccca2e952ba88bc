#pragma once

#include "core/base/EnumTable.h"
#include "core/geometry/GridSlot.h"

#include <optional>
#include <vector>

namespace kestrun {

/// What the screen offers while a window is dragged: fixed drop zones, a free grid or the palette.
enum class ZoneLayout { halves, wideLeft, wideRight, thirds, quarters, grid, palette };

constexpr auto enumTable(ZoneLayout) {
    return std::to_array<EnumRow<ZoneLayout>>({
        {ZoneLayout::halves, "halves", "左右 50 / 50", "Left / Right 50 / 50"},
        {ZoneLayout::wideLeft, "wideLeft", "左右 60 / 40", "Left / Right 60 / 40"},
        {ZoneLayout::wideRight, "wideRight", "左右 40 / 60", "Left / Right 40 / 60"},
        {ZoneLayout::thirds, "thirds", "横に 3 分割", "Three columns"},
        {ZoneLayout::quarters, "quarters", "4 分割", "Four quarters"},
        {ZoneLayout::grid, "grid", "実寸グリッド（範囲をなぞる）", "Full-size grid (drag a range)"},
        {ZoneLayout::palette, "palette", "ミニパレット", "Mini palette"},
    });
}

namespace ZoneLayouts {

constexpr bool isFreeGrid(ZoneLayout layout) {
    return layout == ZoneLayout::grid;
}

/// The drop zones in reading order; none for `grid` and `palette`.
std::vector<GridSlot> slots(ZoneLayout layout);

/// The zone under `point`, or nearest to it; nothing in an empty area or a layout without zones.
std::optional<GridSlot> slot(ZoneLayout layout, Point point, const Rect& area);

} // namespace ZoneLayouts

} // namespace kestrun
