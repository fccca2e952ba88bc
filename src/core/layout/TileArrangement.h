#pragma once

#include "core/base/EnumTable.h"
#include "core/geometry/Rect.h"

#include <optional>
#include <vector>

namespace kestrun {

/// How a set of windows is tiled. In the `main…` cases the first window takes that half of the area.
enum class TileArrangement { automatic, row, column, mainLeft, mainRight, mainTop, mainBottom };

constexpr auto enumTable(TileArrangement) {
    return std::to_array<EnumRow<TileArrangement>>({
        {TileArrangement::automatic, "auto", "自動", "Auto"},
        {TileArrangement::row, "row", "横に並べる", "Side by side"},
        {TileArrangement::column, "column", "縦に並べる", "Stacked"},
        {TileArrangement::mainLeft, "mainLeft", "左に大きく 1 枚", "Large on the left"},
        {TileArrangement::mainRight, "mainRight", "右に大きく 1 枚", "Large on the right"},
        {TileArrangement::mainTop, "mainTop", "上に大きく 1 枚", "Large on top"},
        {TileArrangement::mainBottom, "mainBottom", "下に大きく 1 枚", "Large at the bottom"},
    });
}

namespace TileArrangements {

/// The arrangements worth offering for this many windows.
std::vector<TileArrangement> options(int count);

/// One frame for each window, not rounded. Nothing for no windows, and for `automatic`, which is
/// `TileLayout::plan`'s to decide.
std::optional<std::vector<Rect>> frames(TileArrangement arrangement, int count, const Rect& area, double gap);

} // namespace TileArrangements

} // namespace kestrun
