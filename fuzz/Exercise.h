#pragma once

#include "core/geometry/GridSlot.h"
#include "core/layout/PresetCommand.h"
#include "core/layout/TileArrangement.h"

/// Runs a decoded value through the geometry, and throws when the result is not a usable frame.
namespace kestrun::Exercise {

void slot(const GridSlot& slot, double gap = 8);
/// Selects cells of the grid with the pointer, as a drag does.
void grid(GridSize grid, double gap);
void preset(PresetCommand preset, std::int64_t step = 0, double gap = 8);
void arrangement(TileArrangement arrangement, double gap = 8);
/// Tiles into the area, which may be anywhere and of any size.
void area(const Rect& area);

} // namespace kestrun::Exercise
