#pragma once

#include "core/palette/DragPlacement.h"

#include <string>
#include <vector>

namespace kestrun {

/// One tile of the palette.
struct DragPreset {
    std::string id;
    DragPlacement placement;
    /// The miniature drawn on the tile, within the unit square.
    Rect figureRect;
    std::string title;
    bool operator==(const DragPreset&) const = default;

    /// The fifteen tiles in the palette's order, titled in the current language.
    static std::vector<DragPreset> all();
};

} // namespace kestrun
