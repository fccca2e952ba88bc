#pragma once

#include "core/saved/Workspace.h"
#include "engine/arranger/Arranger.h"

#include <functional>
#include <variant>

namespace kestrun {

class InstalledApplications;

/// Turns the windows on screen into a workspace, and puts a workspace back.
class WorkspaceService {
public:
    struct Restored {
        /// Windows that took their frame.
        int placed = 0;
        /// Slots for which there was no window.
        int missing = 0;
        /// Applications that were started.
        int launched = 0;
        std::vector<Arranger::Misfit> misfits;
        bool operator==(const Restored&) const = default;
    };
    struct NotTrusted {
        bool operator==(const NotTrusted&) const = default;
    };
    /// The workspace has no slots.
    struct Empty {
        bool operator==(const Empty&) const = default;
    };
    using RestoreResult = std::variant<Restored, NotTrusted, Empty, Arranger::Unverified>;
    using Completion = std::function<void(const RestoreResult&)>;

    WorkspaceService(Arranger& arranger, Settings& settings, InstalledApplications& installed,
                     Scheduler& scheduler);

    /// The name under which a display is stored: "main" for the primary one, whichever that is by then.
    static std::string identifier(const Screen& screen, const ScreenService& screens);

    /// The display for a stored name; the primary one when that display is not connected.
    static std::optional<Screen> screenNamed(std::string_view name, const ScreenService& screens);

    /// A new workspace of the windows on screen. Storing it is up to the caller.
    Workspace capture(std::string name, bool launchMissingApps) const;

    /// The applications that restoring the workspace would try to start.
    std::vector<std::string> appsToLaunch(const Workspace& workspace) const;

    /// Starts missing applications, waits some ten seconds at most for their windows, and places all windows
    /// as one undo step. When nothing was started, `completion` runs before this returns; when the service
    /// goes first, it never runs.
    void restore(Workspace workspace, Completion completion);

private:
    bool launch(const std::string& bundleID);
    void waitForWindows(std::vector<std::string> bundleIDs, double deadline, std::function<void()> then);
    std::vector<AXWindow> windowsOf(const std::string& bundleID) const;
    std::vector<WindowFrame> plan(const Workspace& workspace) const;
    RestoreResult placeWindows(const Workspace& workspace, int launched);

    Arranger& arranger_;
    Settings& settings_;
    InstalledApplications& installed_;
    Scheduler& scheduler_;
    Delays delays_;
};

} // namespace kestrun
