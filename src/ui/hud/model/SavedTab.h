#pragma once

#include "core/base/EnumTable.h"

#include <string>
#include <string_view>

namespace kestrun {

/// The kinds of saved items that the layout panel shows, one at a time.
enum class SavedTab { favorites, workspaces, groups, rules };

constexpr auto enumTable(SavedTab) {
    return std::to_array<EnumRow<SavedTab>>({
        {SavedTab::favorites, "favorites", "お気に入りの位置", "Favorite placements"},
        {SavedTab::workspaces, "workspaces", "ワークスペース", "Workspaces"},
        {SavedTab::groups, "groups", "グループ", "Groups"},
        {SavedTab::rules, "rules", "ルール", "Rules"},
    });
}

namespace SavedTabs {

std::string_view symbol(SavedTab tab);
/// For the tab's button.
std::string shortTitle(SavedTab tab);
/// What such items are good for.
std::string summary(SavedTab tab);
/// Stands in for a list that is empty.
std::string hint(SavedTab tab);
/// For the button and the menu item that open the items' editor. Favourites have none.
std::string editTitle(SavedTab tab);

} // namespace SavedTabs
} // namespace kestrun
