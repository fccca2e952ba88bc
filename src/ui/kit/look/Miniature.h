#pragma once

#include "core/geometry/GridSlot.h"
#include "core/layout/TileArrangement.h"
#include "core/saved/PlacementFavorite.h"
#include "ui/kit/look/Surface.h"

#include <vector>

namespace kestrun {

/// A small picture of a screen with windows or grid cells on it. All rectangles are in the painter's space.
///
///     Miniature(painter, bounds).screen(backdrop).cells(slot.grid, 3, outline).slot(slot, 3, chosen);
class Miniature {
public:
    Miniature(QPainter& painter, const Rect& bounds) : painter_(painter), bounds_(bounds) {}

    /// The backdrop or outline of the whole picture.
    Miniature& screen(const Surface& look);
    Miniature& cells(GridSize grid, double gap, const Surface& look);
    Miniature& slot(const GridSlot& slot, double gap, const Surface& look);
    Miniature& arrangement(TileArrangement arrangement, int count, double gap, const Surface& look);

    /// Frames that were computed for `bounds`; later ones cover earlier ones.
    Miniature& windows(const std::vector<Rect>& frames, const Surface& look);

    /// Frames on a real screen, whose `area` is stretched to fill the picture.
    Miniature& windows(const std::vector<Rect>& frames, const Rect& area, const Surface& look);

    /// The whole icon of a saved placement: an outline with the placement's area filled.
    Miniature& placement(const PlacementFavorite::Placement& placement);

private:
    QPainter& painter_;
    Rect bounds_;
};

} // namespace kestrun
