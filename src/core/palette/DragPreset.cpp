/*
 * Builds the palette's tiles. Fourteen of them come from a pair of grid corners that gives both
 * the drop slot and the miniature, so the two agree; the centred tile has no slot and spells out
 * its figure. Each call builds the list afresh, with the titles looked up at that moment.
 */
#include "core/palette/DragPreset.h"

#include "core/layout/Presets.h"
#include "core/text/Localization.h"

#include <utility>

namespace kestrun {
namespace {

/// A preset whose figure is its own cells, scaled to the unit square.
DragPreset slotPreset(std::string id, GridCell from, GridCell to, std::string title) {
    const GridSlot slot{Presets::grid, from, to};
    // Without the casts, integer division would give 0 for any share below the whole.
    const auto share = [](std::int64_t cells, std::int64_t all) {
        return static_cast<double>(cells) / static_cast<double>(all);
    };
    // On six columns and four rows, right-half starts at 3/6 = 0.5 and takes 3/6 of the width and
    // 4/4 of the height.
    const Rect figure{share(from.col, slot.grid.cols), share(from.row, slot.grid.rows),
                      share(slot.span().cols, slot.grid.cols), share(slot.span().rows, slot.grid.rows)};
    return {std::move(id), {slot}, figure, std::move(title)};
}

} // namespace

std::vector<DragPreset> DragPreset::all() {
    // Corners are inclusive and count on six columns by four rows, so another Presets::grid would
    // change what the tiles cover. The centre figure mirrors the fallback size in
    // DragPlacement::rect, with (1 - 0.6) / 2 = 0.2 left on either side.
    return {
        slotPreset("left-half", {0, 0}, {2, 3}, L("左 1/2", "Left Half")),
        slotPreset("right-half", {3, 0}, {5, 3}, L("右 1/2", "Right Half")),
        slotPreset("top-half", {0, 0}, {5, 1}, L("上 1/2", "Top Half")),
        slotPreset("bottom-half", {0, 2}, {5, 3}, L("下 1/2", "Bottom Half")),
        slotPreset("maximize", {0, 0}, {5, 3}, L("最大化", "Maximize")),
        slotPreset("left-third", {0, 0}, {1, 3}, L("左 1/3", "Left 1/3")),
        slotPreset("center-third", {2, 0}, {3, 3}, L("中央 1/3", "Center 1/3")),
        slotPreset("right-third", {4, 0}, {5, 3}, L("右 1/3", "Right 1/3")),
        slotPreset("left-two-thirds", {0, 0}, {3, 3}, L("左 2/3", "Left 2/3")),
        slotPreset("right-two-thirds", {2, 0}, {5, 3}, L("右 2/3", "Right 2/3")),
        slotPreset("top-left", {0, 0}, {2, 1}, L("左上 1/4", "Top Left")),
        slotPreset("top-right", {3, 0}, {5, 1}, L("右上 1/4", "Top Right")),
        slotPreset("bottom-left", {0, 2}, {2, 3}, L("左下 1/4", "Bottom Left")),
        slotPreset("bottom-right", {3, 2}, {5, 3}, L("右下 1/4", "Bottom Right")),
        {"center", {DragPlacement::Center{}}, {0.2, 0.15, 0.6, 0.7}, L("中央", "Center")},
    };
}

} // namespace kestrun
