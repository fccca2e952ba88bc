/*
 * Ties each section of the manual to an id, a Japanese and an English title and the symbol of its
 * sidebar row. enumTable() holds one row for each section, and systemImage() reads the symbol out
 * of that row.
 */
#pragma once

#include "core/base/EnumTable.h"

namespace kestrun {

/// The pages of the manual, in the sidebar's order.
enum class ManualSection {
    guide,
    panel,
    palette,
    drag,
    keys,
    tile,
    favorites,
    workspaces,
    groups,
    rules,
    more
};

struct ManualSectionRow : EnumRow<ManualSection> {
    std::string_view systemImage;
};

constexpr auto enumTable(ManualSection) {
    using enum ManualSection;
    return std::to_array<ManualSectionRow>({
        {{guide, "guide", "はじめに", "Start Here"}, "sparkles"},
        {{panel, "panel", "配置パネル", "Layout Panel"}, "macwindow"},
        {{palette, "palette", "ミニパレット", "Mini Palette"}, "square.grid.3x3"},
        {{drag, "drag", "ドラッグ配置", "Drag to Grid"}, "hand.draw"},
        {{keys, "keys", "キーで置く", "Keyboard Placement"}, "keyboard"},
        {{tile, "tile", "一括整列", "Tile Windows"}, "rectangle.split.3x1"},
        {{favorites, "favorites", "お気に入りの位置", "Favorite Placements"}, "star"},
        {{workspaces, "workspaces", "ワークスペース", "Workspaces"}, "rectangle.3.group"},
        {{groups, "groups", "グループ", "Groups"}, "square.stack.3d.up"},
        {{rules, "rules", "ルール", "Rules"}, "wand.and.stars"},
        {{more, "more", "設定とその他", "Settings & More"}, "gearshape"},
    });
}

// The row is found by position and not by a search, so the table must keep the order of the
// enumerators. For example, drag has the value 3 and gets row 3, "hand.draw".
constexpr std::string_view systemImage(ManualSection section) {
    return enumTable(section)[static_cast<std::size_t>(section)].systemImage;
}

} // namespace kestrun
