#include "core/layout/TileArrangement.h"

#include <algorithm>

namespace kestrun::TileArrangements {
namespace {

/// Equal parts with the gap between them, side by side or stacked.
std::vector<Rect> split(const Rect& rect, int count, bool horizontally, double gap) {
    const double whole = horizontally ? rect.width : rect.height;
    const double length = std::max(0.0, (whole - (count - 1) * gap) / count);
    std::vector<Rect> parts;
    for (int i = 0; i < count; ++i) {
        const double offset = i * (length + gap);
        parts.push_back(horizontally ? Rect{rect.x + offset, rect.y, length, rect.height}
                                     : Rect{rect.x, rect.y + offset, rect.width, length});
    }
    return parts;
}

/// The first window takes one half; the others share the other half, split the other way.
std::vector<Rect> mainAndOthers(TileArrangement arrangement, int count, const Rect& area, double gap) {
    using enum TileArrangement;
    const bool sideBySide = arrangement == mainLeft || arrangement == mainRight;
    const std::size_t mainHalf = arrangement == mainLeft || arrangement == mainTop ? 0 : 1;
    const auto halves = split(area, 2, sideBySide, gap);
    auto parts = split(halves[1 - mainHalf], count - 1, !sideBySide, gap);
    parts.insert(parts.begin(), halves[mainHalf]);
    return parts;
}

} // namespace

std::vector<TileArrangement> options(int count) {
    if (count < 2) return {};
    // With two windows a main window is only a row or a column by another name.
    if (count == 2) return {TileArrangement::automatic, TileArrangement::row, TileArrangement::column};
    constexpr auto all = allCases<TileArrangement>();
    return {all.begin(), all.end()};
}

std::optional<std::vector<Rect>> frames(TileArrangement arrangement, int count, const Rect& area,
                                        double gap) {
    if (arrangement == TileArrangement::automatic || count < 1) return std::nullopt;
    const Rect inner = area.insetBy(gap);
    if (count == 1) return std::vector{inner};
    if (arrangement == TileArrangement::row || arrangement == TileArrangement::column)
        return split(inner, count, arrangement == TileArrangement::row, gap);
    return mainAndOthers(arrangement, count, inner, gap);
}

} // namespace kestrun::TileArrangements
