/*
 * Draws small screens by turning grids, slots, arrangements and presets into frames and painting a
 * surface for each. The drawing methods end in one of the two windows overloads and return the
 * object, so that calls can be chained. Since every call paints at once, the order of the chain is
 * the order of the layers.
 */
#include "ui/kit/look/Miniature.h"

#include "core/base/Overloaded.h"
#include "core/layout/Presets.h"
#include "core/layout/TileLayout.h"

namespace kestrun {

Miniature& Miniature::screen(const Surface& look) {
    return windows({bounds_}, look);
}

Miniature& Miniature::cells(GridSize grid, double gap, const Surface& look) {
    // A hand-edited grid may have more cells than the picture has points; they couldn't be seen.
    if (static_cast<double>(grid.cols) > bounds_.width || static_cast<double>(grid.rows) > bounds_.height)
        return *this;
    // Each cell is a slot that starts and ends at the same position, so cells and slots line up
    // when grid and gap are the same.
    for (std::int64_t row = 0; row < grid.rows; ++row)
        for (std::int64_t col = 0; col < grid.cols; ++col) slot({grid, {col, row}, {col, row}}, gap, look);
    return *this;
}

Miniature& Miniature::slot(const GridSlot& slot, double gap, const Surface& look) {
    return windows({slot.rect(bounds_, gap)}, look);
}

Miniature& Miniature::arrangement(TileArrangement arrangement, int count, double gap, const Surface& look) {
    const auto frames = TileArrangements::frames(arrangement, count, bounds_, gap);
    // Where the arrangement has no frames for this count, the general tiling plan supplies them.
    return windows(frames ? *frames : TileLayout::plan(count, bounds_, {}, gap).frames, look);
}

Miniature& Miniature::windows(const std::vector<Rect>& frames, const Surface& look) {
    for (const Rect& frame : frames) look.paint(painter_, frame);
    return *this;
}

Miniature& Miniature::windows(const std::vector<Rect>& frames, const Rect& area, const Surface& look) {
    // The axes scale separately, so proportions may change. With an area 1920 wide at x 1920 and a
    // picture 96 wide at x 0, the scale is 0.05 and a frame at x 2880 lands at 48. The lower limit
    // of 1 prevents division by zero for an empty area.
    const double scaleX = bounds_.width / std::max(1.0, area.width);
    const double scaleY = bounds_.height / std::max(1.0, area.height);
    for (const Rect& frame : frames) {
        const Rect scaled{bounds_.x + (frame.x - area.x) * scaleX, bounds_.y + (frame.y - area.y) * scaleY,
                          frame.width * scaleX, frame.height * scaleY};
        look.paint(painter_, scaled.rounded());
    }
    return *this;
}

Miniature& Miniature::placement(const PlacementFavorite::Placement& placement) {
    constexpr double gap = 1;
    constexpr Surface filled{.radius = 1, .fill = Color::accent};
    // The outline takes 1 of this inset, which leaves half a point between it and the filled part.
    const Rect area = bounds_.insetBy(1.5);
    // Some presets may depend on the window they act on, so a centred one of half the area's size
    // stands in: in an area of 40 by 24 it is 20 by 12.
    const Rect sampleWindow{area.x + area.width / 4, area.y + area.height / 4, area.width / 2,
                            area.height / 2};

    screen({.radius = 2.5, .border = Color::secondary.opacity(0.6)});
    // Shares the painter but has the smaller bounds, so slots and arrangements are laid out inside
    // the outline.
    Miniature content(painter_, area);
    std::visit(Overloaded{
                   [&](const GridSlot& slot) { content.slot(slot, gap, filled); },
                   [&](const PlacementFavorite::Preset& held) {
                       content.windows({Presets::frame(held.preset, held.step, area, gap, sampleWindow)},
                                       filled);
                   },
                   [&](TileArrangement arrangement) { content.arrangement(arrangement, 3, gap, filled); },
               },
               placement.value);
    return *this;
}

} // namespace kestrun
