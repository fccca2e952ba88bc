/*
 * Fits the shared list editor to workspaces: the overrides supply what is particular to them, and
 * the selection and the list itself come from ListEditor.
 */
#pragma once

#include "engine/stores/WorkspaceStore.h"
#include "ui/editors/shared/ListEditor.h"
#include "ui/editors/workspaces/WorkspaceActions.h"
#include "ui/kit/UIContext.h"

namespace kestrun {

/// All workspaces, beside the details of the selected one.
class WorkspaceManagerView final : public ListEditor<Workspace> {
public:
    static constexpr std::string_view symbol = "rectangle.3.group";

    WorkspaceManagerView(const UIContext& ui, WorkspaceStore& store, WorkspaceActions actions);

private:
    QLayout* makeRow(const Workspace& workspace, bool isSelected) const override;
    DetailPane<Workspace>* makeDetail(const Workspace& workspace,
                                      DetailPane<Workspace>::OnChange onChange) override;
    QWidget* makeEmptyState() override;
    void storeDidChange() override;

    UIContext ui_;
    // Held by reference, here and in the list's menu callbacks, so the store has to outlive this
    // view.
    WorkspaceStore& store_;
    WorkspaceActions actions_;
};

} // namespace kestrun
