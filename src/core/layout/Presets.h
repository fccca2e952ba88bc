#pragma once

#include "core/geometry/GridSlot.h"
#include "core/layout/PresetCommand.h"

#include <vector>

namespace kestrun {

namespace Presets {

/// The coarsest grid that holds halves, thirds and quarters alike.
inline constexpr GridSize grid{6, 4};

/// The slots that repeating the command steps through; none for `maximize` and `center`.
std::vector<GridSlot> cycle(PresetCommand command);

/// The length of the command's cycle, at least 1.
int stepCount(PresetCommand command);

/// The frame for a window now at `current`. The step wraps around in both directions.
Rect frame(PresetCommand command, std::int64_t step, const Rect& area, double gap, const Rect& current);

} // namespace Presets

} // namespace kestrun
