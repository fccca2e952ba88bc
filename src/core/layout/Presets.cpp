/*
 * Turns a preset command and a step into a window frame. Most commands pick a slot from `cycle`
 * and lay it over the area, while `maximize` and `center` have no slots and are worked out
 * directly.
 */
#include "core/layout/Presets.h"

#include "core/geometry/ScreenGeometry.h"

#include <algorithm>

namespace kestrun::Presets {

std::vector<GridSlot> cycle(PresetCommand command) {
    const auto cells = [](GridCell from, GridCell to) { return GridSlot{grid, from, to}; };
    switch (command) {
    // Both corner cells are included: columns 0 to 2 of 6 are a half, then 0 to 1 a third and 0 to
    // 3 two thirds.
    case PresetCommand::left: return {cells({0, 0}, {2, 3}), cells({0, 0}, {1, 3}), cells({0, 0}, {3, 3})};
    case PresetCommand::right: return {cells({3, 0}, {5, 3}), cells({4, 0}, {5, 3}), cells({2, 0}, {5, 3})};
    case PresetCommand::top: return {cells({0, 0}, {5, 1})};
    case PresetCommand::bottom: return {cells({0, 2}, {5, 3})};
    case PresetCommand::topLeft: return {cells({0, 0}, {2, 1})};
    case PresetCommand::topRight: return {cells({3, 0}, {5, 1})};
    case PresetCommand::bottomLeft: return {cells({0, 2}, {2, 3})};
    case PresetCommand::bottomRight: return {cells({3, 2}, {5, 3})};
    case PresetCommand::maximize:
    case PresetCommand::center: break;
    }
    return {};
}

int stepCount(PresetCommand command) {
    // At least 1, since callers divide by it.
    return std::max(1, static_cast<int>(cycle(command).size()));
}

Rect frame(PresetCommand command, std::int64_t step, const Rect& area, double gap, const Rect& current) {
    if (command == PresetCommand::maximize) return area.insetBy(gap).rounded();
    if (command == PresetCommand::center) return ScreenGeometry::centered(current.size(), area.insetBy(gap));
    const int count = stepCount(command);
    // The second `%` brings negative steps into range: with 3 slots, step -1 gives (-1 + 3) % 3 =
    // 2, the last one.
    return cycle(command)[static_cast<std::size_t>((step % count + count) % count)].rect(area, gap);
}

} // namespace kestrun::Presets
