#pragma once

#include "core/saved/Workspace.h"
#include "ui/kit/windows/ManagerController.h"

namespace kestrun {

class Accessibility;
class WorkspaceService;
class WorkspaceStore;

/// Owns the window in which workspaces are managed, and the questions before a layout is saved.
class WorkspaceManagerController final : public ManagerController {
public:
    WorkspaceManagerController(const UIContext& ui, WorkspaceStore& store, WorkspaceService& service,
                               Accessibility& accessibility);

    /// Asks for a name and saves the current layout under it. The window need not be open.
    void promptSave();

    std::function<void(const Workspace&)> onRestore = [](const Workspace&) {};
    /// Nothing was saved, because windows can't be read.
    std::function<void()> onNotTrusted = [] {};
    /// A layout that the user asked to save could not be written, for the system's `reason`. The list is
    /// then as it was.
    std::function<void(const std::string& name, const std::string& reason)> onSaveFailed =
        [](const std::string&, const std::string&) {};

private:
    ManagerChrome* makeRootView() override;

    void overwrite(const Workspace& workspace);
    void replaceLayout(Uuid id);
    std::optional<Workspace> capture(std::string name, bool launchMissingApps) const;
    std::string defaultName() const;

    WorkspaceStore& store_;
    WorkspaceService& service_;
    Accessibility& accessibility_;
    Subscription alert_;
};

} // namespace kestrun
