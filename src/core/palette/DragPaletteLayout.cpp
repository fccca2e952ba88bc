/*
 * Places the preset tiles inside the palette and the palette itself on the screen. Tile frames are
 * fixed once, in the constructor, relative to the palette's corner; `paletteOrigin` picks a side
 * of the pointer and leaves the limits to `keptInside`.
 */
#include "core/palette/DragPaletteLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrun {
namespace {

Rect tileFrame(std::size_t index) {
    constexpr std::size_t tilesPerRow = 5;
    constexpr Rect first{16, 36, 48, 32};
    const std::size_t col = index % tilesPerRow;
    const std::size_t row = index / tilesPerRow;
    // Index 7 is column 2 of row 1, so its corner is at 16 + 2 × 54 = 124 and 36 + 38 = 74.
    return first.offsetBy(static_cast<double>(col) * (first.width + DragPaletteLayout::tileSpacing),
                          static_cast<double>(row) * (first.height + DragPaletteLayout::tileSpacing));
}

/// Where both bounds cannot be kept the lower one wins, so the palette's top-left corner stays in sight.
double keptWithin(double wanted, double lowest, double highest) {
    // `std::clamp` is undefined when its upper bound is below the lower one, hence the `max`.
    return std::round(std::clamp(wanted, lowest, std::max(lowest, highest)));
}

} // namespace

DragPaletteLayout::DragPaletteLayout(GridSize customGrid) : grid(customGrid) {
    for (DragPreset& preset : DragPreset::all())
        presetItems.push_back({std::move(preset), tileFrame(presetItems.size())});
}

Point DragPaletteLayout::paletteOrigin(Point pointer, Size paletteSize, const Rect& area, double cursorMargin,
                                       double screenMargin) {
    const double above = pointer.y - cursorMargin - paletteSize.height;
    // With the pointer at 100, a margin of 12 and a height of 192, `above` is -104; in an area
    // starting at 0 the palette goes below, at 112.
    const bool fitsAbove = above >= area.minY() + screenMargin;
    return keptInside({pointer.x - paletteSize.width / 2, fitsAbove ? above : pointer.y + cursorMargin},
                      paletteSize, area, screenMargin);
}

Point DragPaletteLayout::keptInside(Point origin, Size paletteSize, const Rect& area, double screenMargin) {
    return {
        keptWithin(origin.x, area.minX() + screenMargin, area.maxX() - screenMargin - paletteSize.width),
        keptWithin(origin.y, area.minY() + screenMargin, area.maxY() - screenMargin - paletteSize.height)};
}

} // namespace kestrun
