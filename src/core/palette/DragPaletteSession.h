#pragma once

#include "core/palette/DragPaletteLayout.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace kestrun {

/// What the pointer has chosen during one opening of the palette. Comparing it before and after an update
/// tells whether anything needs redrawing.
struct DragPaletteSession {
    /// A preset tile, or a range of the custom grid.
    struct Selection {
        std::variant<DragPreset, GridSlot> value;
        bool operator==(const Selection&) const = default;

        DragPlacement placement() const;
        /// The preset's title, or the range's size in cells.
        std::string label() const;
    };

    DragPaletteLayout layout;
    /// Where the palette is, in the coordinates of the pointer positions given to `update`.
    Rect paletteFrame;
    std::optional<std::size_t> hoveredPresetIndex;
    /// Whether `gridAnchor` stays put instead of following the pointer.
    bool anchorLocked = false;
    /// The first corner of the range on the custom grid.
    std::optional<GridCell> gridAnchor;
    /// The cell under the pointer.
    std::optional<GridCell> gridCurrent;
    bool operator==(const DragPaletteSession&) const = default;

    DragPaletteSession(DragPaletteLayout paletteLayout, const Rect& frame)
        : layout(std::move(paletteLayout)), paletteFrame(frame) {}

    void update(Point pointer);

    /// Fixes the range's first corner at the current cell, or lets it go; does nothing off the grid.
    void toggleAnchor();

    std::optional<Selection> selection() const;

private:
    void clear();
};

} // namespace kestrun
