#pragma once

#include "core/palette/DragPreset.h"

#include <vector>

namespace kestrun {

/// The palette's fixed geometry, measured from its top-left corner.
struct DragPaletteLayout {
    struct PresetItem {
        DragPreset preset;
        Rect frame;
        bool operator==(const PresetItem&) const = default;
    };

    static constexpr Size size{524, 192};
    static constexpr Point presetHeaderOrigin{16, 14};
    static constexpr Point gridHeaderOrigin{308, 14};
    /// The space between two preset tiles.
    static constexpr double tileSpacing = 6;
    /// The line between the tiles and the custom grid.
    static constexpr double dividerX = 294;
    static constexpr double dividerTop = 14;
    static constexpr double dividerBottom = 144;
    /// The miniature custom grid.
    static constexpr Rect gridArea{308, 36, 200, 108};
    /// Where the current choice is named.
    static constexpr Rect footerRect{16, 156, 492, 24};

    /// How `gridArea` is divided.
    GridSize grid;
    std::vector<PresetItem> presetItems;
    bool operator==(const DragPaletteLayout&) const = default;

    explicit DragPaletteLayout(GridSize customGrid);

    /// The palette's top-left corner: above the pointer where there is room, else below it, and inside
    /// `area`.
    static Point paletteOrigin(Point pointer, Size paletteSize, const Rect& area, double cursorMargin,
                               double screenMargin);

    /// The nearest whole point to `origin` at which the palette keeps `screenMargin` from the edges of
    /// `area`.
    static Point keptInside(Point origin, Size paletteSize, const Rect& area, double screenMargin);
};

} // namespace kestrun
