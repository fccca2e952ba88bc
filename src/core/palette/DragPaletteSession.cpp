/*
 * Follows the pointer over the palette and tells what is chosen there, a preset tile or a range of
 * grid cells. `update` keeps the two apart: entering the grid drops the hovered tile, and leaving
 * it clears the range. `toggleAnchor` fixes one corner of the range, later updates move the other,
 * and `selection` reads the result without changing it.
 */
#include "core/palette/DragPaletteSession.h"

#include "core/text/Concat.h"
#include "core/text/Localization.h"

namespace kestrun {
namespace {

/// How far the pointer may stray from the grid without losing a range that is being drawn.
constexpr double lockedRangeMargin = 6;

/// Each tile reaches halfway to its neighbours, so the choice does not flicker between them.
std::optional<std::size_t> presetIndexAt(Point point, const DragPaletteLayout& layout) {
    // Growing each frame by half the spacing, 3 on every side, makes neighbours meet; on a shared
    // edge the lower index wins.
    for (std::size_t i = 0; i < layout.presetItems.size(); ++i)
        if (layout.presetItems[i].frame.insetBy(-DragPaletteLayout::tileSpacing / 2).contains(point))
            return i;
    return std::nullopt;
}

} // namespace

DragPlacement DragPaletteSession::Selection::placement() const {
    if (const auto* preset = std::get_if<DragPreset>(&value)) return preset->placement;
    return {std::get<GridSlot>(value)};
}

std::string DragPaletteSession::Selection::label() const {
    if (const auto* preset = std::get_if<DragPreset>(&value)) return preset->title;
    const auto& range = std::get<GridSlot>(value);
    const auto span = GridSlot::spanning(range.grid, range.from, range.to).span();
    return concat(span.cols, " × ", span.rows, L(" マス", " cells"));
}

void DragPaletteSession::update(Point pointer) {
    const Point local{pointer.x - paletteFrame.minX(), pointer.y - paletteFrame.minY()};
    // The margin applies only while the anchor is locked; straying beyond it also unlocks the
    // anchor.
    if (!DragPaletteLayout::gridArea.insetBy(anchorLocked ? -lockedRangeMargin : 0).contains(local)) {
        // Must come before the assignment below, as it resets the hovered tile too.
        clear();
        hoveredPresetIndex = presetIndexAt(local, layout);
        return;
    }
    hoveredPresetIndex.reset();
    gridCurrent = GridSlot::cell(local, DragPaletteLayout::gridArea, layout.grid);
    // Until it is locked the anchor follows the pointer, so the range is a single cell.
    if (!anchorLocked) gridAnchor = gridCurrent;
}

void DragPaletteSession::toggleAnchor() {
    if (!gridCurrent) return;
    anchorLocked = !anchorLocked;
    // Runs on unlocking as well, which shrinks the range back to the cell under the pointer.
    gridAnchor = gridCurrent;
}

std::optional<DragPaletteSession::Selection> DragPaletteSession::selection() const {
    if (hoveredPresetIndex && *hoveredPresetIndex < layout.presetItems.size())
        return Selection{layout.presetItems[*hoveredPresetIndex].preset};
    if (gridAnchor && gridCurrent)
        return Selection{GridSlot::spanning(layout.grid, *gridAnchor, *gridCurrent)};
    return std::nullopt;
}

void DragPaletteSession::clear() {
    hoveredPresetIndex.reset();
    anchorLocked = false;
    gridAnchor.reset();
    gridCurrent.reset();
}

} // namespace kestrun
