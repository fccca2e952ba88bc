#pragma once

#include "core/cli/CLIRequest.h"
#include "core/cli/CLIResponse.h"

namespace kestrun {

class Arranger;
class GroupStore;
class WorkspaceService;
class WorkspaceStore;
struct Target;

/// Carries out the requests of `kstr` and of URLs. Every failure is a reply; nothing is thrown or logged.
class CLIHandler {
public:
    CLIHandler(Arranger& arranger, GroupStore& groups, WorkspaceStore& workspaces,
               WorkspaceService& workspaceService);

    /// `allowOverwrite` lets a save replace the workspace of the same name, which a URL must never do.
    /// `completion` runs before this returns, unless a restore has to wait for programs that it launched.
    void handle(const CLIRequest& request, bool allowOverwrite, const CLIResponse::Completion& completion);

private:
    CLIResponse status() const;
    CLIResponse listGroups() const;
    CLIResponse listWorkspaces() const;
    CLIResponse listWindows(const std::optional<CLITarget>& target) const;

    CLIResponse tile(const CLIRequests::Tile& request);
    CLIResponse applyPreset(const CLIRequests::Preset& request);
    CLIResponse moveToNextScreen(const CLIRequests::NextScreen& request);
    CLIResponse place(const CLIRequests::Place& request);

    void restore(const std::string& name, const CLIResponse::Completion& completion);
    CLIResponse save(const CLIRequests::SaveWorkspace& request, bool allowOverwrite);

    std::optional<Target> resolve(const CLITarget& target) const;

    Arranger& arranger_;
    GroupStore& groups_;
    WorkspaceStore& workspaces_;
    WorkspaceService& workspaceService_;
};

} // namespace kestrun
