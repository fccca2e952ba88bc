#pragma once

#include "engine/arranger/Arranger.h"
#include "engine/automation/WorkspaceService.h"
#include "ui/kit/UIContext.h"
#include "ui/kit/windows/Toast.h"

namespace kestrun {

/// Tells the user how a request went: with silence, a toast, or a beep and a toast.
class Feedback {
public:
    /// `askForPermission` follows every message that windows can't be moved.
    Feedback(const UIContext& ui, std::function<void()> askForPermission);

    void notice(std::string_view message, double duration = Toast::brief);
    void failure(std::string_view message, double duration = Toast::brief);
    /// `reason` is the system's.
    void saveFailed(const std::string& workspaceName, const std::string& reason);

    void report(const Arranger::Outcome& outcome);
    void report(const WorkspaceService::RestoreResult& result, const std::string& workspaceName);

private:
    void reportArranged(const Arranger::Arranged& arranged);
    void reportRestored(const WorkspaceService::Restored& restored, const std::string& workspaceName);

    Shell& shell_;
    Toast toast_;
    std::function<void()> askForPermission_;
};

} // namespace kestrun
