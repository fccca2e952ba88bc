#pragma once

#include "core/saved/Workspace.h"
#include "ui/editors/shared/DetailPane.h"
#include "ui/editors/workspaces/WorkspaceActions.h"

namespace kestrun {

class AppInfo;
class CheckBox;
class Label;
class NameField;
class RowList;
class WorkspacePreview;

/// A workspace's name, its one setting and its windows.
class WorkspaceDetailView final : public DetailPane<Workspace> {
public:
    WorkspaceDetailView(const AppInfo& apps, const Workspace& workspace, OnChange onChange,
                        const WorkspaceActions& actions);

    /// The title of the setting, which the save dialog offers too.
    static std::string launchTitle();

private:
    void redraw() override;
    void didChoose() override;

    QLayout* slotRow(const WorkspaceSlot& slot) const;
    QLayout* buttonRow(const WorkspaceActions& actions);

    const AppInfo& apps_;
    NameField* name_;
    CheckBox* launches_;
    Label* layoutHeading_;
    WorkspacePreview* preview_;
    RowList* windows_;
};

} // namespace kestrun
