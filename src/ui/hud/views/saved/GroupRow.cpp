/*
 * Lays out the row of one saved group and wires its click and its context menu to the model. The
 * row works on the copy of the group it was built from: a click hands that copy over for tiling,
 * and the menu sends an edited copy or the group's id to the store. Nothing here redraws the row
 * after such a change; SavedList builds a new row for a group that differs.
 */
#include "ui/hud/views/saved/GroupRow.h"

#include "engine/stores/GroupStore.h"
#include "ui/hud/model/HUDModel.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/apps/AppInfo.h"
#include "ui/kit/controls/Menus.h"
#include "ui/kit/labels/IconView.h"

#include <QMenu>

#include <algorithm>

namespace kestrun {
namespace {

/// The first four, each a little over the one before.
QWidget* memberIcons(const AppGroup& group, const AppInfo& appInfo) {
    constexpr int side = 16;
    constexpr int overlap = 4;
    const int count = std::min(static_cast<int>(group.bundleIDs.size()), 4);
    // Without this an empty group would still get a blank fan 4 pixels wide.
    if (count == 0) return nullptr;

    auto* fan = new QWidget;
    // Each icon but the last shows 12 of its 16 pixels, so four icons need 4 * 12 + 4 = 52: the
    // last starts at 36 and ends at 52.
    fan->setFixedSize(count * (side - overlap) + overlap, side);
    for (int i = 0; i < count; ++i) {
        auto* icon = new IconView(appInfo.icon(group.bundleIDs[i]), side);
        // The icons are placed by hand, not by a layout, so they need the fan as their parent to
        // be shown in it and deleted with it.
        icon->setParent(fan);
        icon->move(i * (side - overlap), 0);
    }
    return fan;
}

void addArrangements(QMenu& menu, GroupStore& store, const AppGroup& group) {
    for (const auto arrangement : allCases<TileArrangement>()) {
        // The store takes a whole group, so each menu item holds its own copy in which just the
        // arrangement differs.
        auto changed = group;
        changed.arrangement = arrangement;
        auto* item = Menus::add(menu, titleOf(arrangement), [&store, changed] { store.update(changed); });
        item->setCheckable(true);
        item->setChecked(arrangement == group.arrangement);
    }
}

} // namespace

GroupRow::GroupRow(HUDModel& model, const AppGroup& group, const AppInfo& appInfo)
    : SavedRow([&model, group] { model.onTileGroup(group); }) {
    auto* arrangement = new Label(titleOf(group.arrangement), TextStyle::caption2, Color::secondary);
    auto* lines = Stack::column(0, {nameLabel(group.name), arrangement});
    setContent(7, 4, {symbol(SavedTabs::symbol(SavedTab::groups)), {lines, 1}, memberIcons(group, appInfo)});
    setAccessibleName(toQt(group.name));
    setHelp(this, L("クリックで、このグループのアプリをこの画面にまとめて並べる",
                    "Click to tile this group's apps on this display"));
    Menus::setContextMenu(*this, [this, &model, group](QMenu& menu) {
        Menus::add(menu, L("まとめて並べる", "Tile"), [this] { click(); });
        addArrangements(*menu.addMenu(QL("並べ方", "Arrangement")), *model.groupStore(), group);
        Menus::addDestructive(menu, L("削除", "Delete"),
                              [&model, id = group.id] { model.groupStore()->remove(id); });
        menu.addSeparator();
        Menus::add(menu, SavedTabs::editTitle(SavedTab::groups), [&model] { model.onEditGroups(); });
    });
}

} // namespace kestrun
