/*
 * Lays out the row of one saved workspace, with its name and a count, and wires its click and menu
 * to the model. Restoring passes on the copy of the workspace taken when the row was built, while
 * deleting needs just its id.
 */
#include "ui/hud/views/saved/WorkspaceRow.h"

#include "engine/stores/WorkspaceStore.h"
#include "ui/hud/model/HUDModel.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/controls/Menus.h"

#include <QMenu>

namespace kestrun {

WorkspaceRow::WorkspaceRow(HUDModel& model, const Workspace& workspace)
    : SavedRow([&model, workspace] { model.onRestoreWorkspace(workspace); }) {
    // The count is that of the workspace's slots when the row was built.
    auto* count = new Label(std::to_string(workspace.slots.size()), TextStyle::caption, Color::secondary);
    setContent(7, 4,
               {symbol(SavedTabs::symbol(SavedTab::workspaces)), {nameLabel(workspace.name), 1}, count});
    setAccessibleName(toQt(workspace.name));
    setHelp(this, L("クリックで復元", "Click to restore"));
    Menus::setContextMenu(*this, [this, &model, id = workspace.id](QMenu& menu) {
        // This goes through the row's own click, so the action is written once.
        Menus::add(menu, L("復元", "Restore"), [this] { click(); });
        Menus::addDestructive(menu, L("削除", "Delete"),
                              [&model, id] { model.workspaceStore()->remove(id); });
        menu.addSeparator();
        Menus::add(menu, SavedTabs::editTitle(SavedTab::workspaces),
                   [&model] { model.onManageWorkspaces(); });
    });
}

} // namespace kestrun
