#pragma once

#include "core/saved/PlacementFavorite.h"

#include <optional>
#include <string>
#include <vector>

class QPainter;

namespace kestrun {

/// One row of the side list.
struct SideItem {
    enum class Kind { favorite, workspace };

    Kind kind;
    std::size_t index;
    bool operator==(const SideItem&) const = default;
};

/// The favourites and workspaces to the right of the mini palette's card, in the palette's coordinates.
/// Only the first six of each are listed.
struct SideList {
    std::vector<PlacementFavorite> favorites;
    std::vector<std::string> workspaceNames;

    /// The size of the whole mini palette with this list in it.
    Size panelSize() const;

    std::optional<SideItem> sideItem(Point point) const;

    void paint(QPainter& painter, std::optional<SideItem> hovered) const;

private:
    struct Row {
        SideItem item;
        Rect frame;
    };

    double workspacesHeaderY() const;
    std::vector<Row> rows() const;
    void paintRow(QPainter& painter, const Row& row) const;
};

} // namespace kestrun
