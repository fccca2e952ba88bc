/*
 * Saves the windows on screen as slots of a grid and later moves windows back to them. restore
 * starts what is missing, polls in waitForWindows until the windows are there or time is up, and
 * then lets placeWindows apply the frames that plan has matched. Waiting goes through delays_
 * rather than blocking, so windows are looked up afresh at each poll and once more when placing.
 */
#include "engine/automation/WorkspaceService.h"

#include "core/saved/WorkspaceMatcher.h"
#include "core/text/Concat.h"
#include "engine/stores/Settings.h"
#include "platform/InstalledApplications.h"
#include "platform/Log.h"

#include <algorithm>

namespace kestrun {

namespace {

constexpr Log logger{"Workspace"};

constexpr double launchTimeout = 10;
constexpr double pollInterval = 0.25;
/// A window that has just appeared may still move or resize itself.
constexpr double settleDelay = 0.4;

/// The windows that have a width, in reading order.
std::vector<WindowFrame> inReadingOrder(const std::vector<AXWindow>& windows) {
    // Must stay parallel to windows, as readingOrder returns indexes that are used for both. A
    // window without a frame therefore gets an empty one here and is dropped by the width test
    // below.
    std::vector<Rect> frames;
    for (const auto& window : windows) frames.push_back(window.frame().value_or(Rect{}));
    std::vector<WindowFrame> ordered;
    for (const std::size_t index : TileLayout::readingOrder(frames, Arranger::rowTolerance))
        if (frames[index].width > 0) ordered.push_back({windows[index], frames[index]});
    return ordered;
}

} // namespace

WorkspaceService::WorkspaceService(Arranger& arranger, Settings& settings, InstalledApplications& installed,
                                   Scheduler& scheduler)
    : arranger_(arranger), settings_(settings), installed_(installed), scheduler_(scheduler),
      delays_(scheduler) {}

// Displays are compared by name, and the first in the list counts as the primary one.
std::string WorkspaceService::identifier(const Screen& screen, const ScreenService& screens) {
    const auto all = screens.all();
    return !all.empty() && all.front().name == screen.name ? Workspace::mainScreen : screen.name;
}

std::optional<Screen> WorkspaceService::screenNamed(std::string_view name, const ScreenService& screens) {
    const auto all = screens.all();
    if (all.empty()) return std::nullopt;
    // A name that isn't found leaves the end iterator, which must not be dereferenced, so the
    // first display is returned instead.
    const auto named = std::ranges::find(all, name, &Screen::name);
    return name == Workspace::mainScreen || named == all.end() ? all.front() : *named;
}

Workspace WorkspaceService::capture(std::string name, bool launchMissingApps) const {
    const WindowService& windows = arranger_.windows();
    const ScreenService& screens = arranger_.screens();
    Workspace workspace{
        .id = Uuid::random(), .name = std::move(name), .launchMissingApps = launchMissingApps};
    for (const auto& app : windows.applicationsWithWindows()) {
        // Restoring looks windows up by bundle ID, so a window of an application without one could
        // not be found again.
        if (!app.bundleID) continue;
        for (const auto& [window, frame] : inReadingOrder(windows.windows(Target::app(app.pid), false))) {
            const auto screen = screens.screenFor(frame);
            if (!screen) continue;
            // The position is kept in grid cells relative to the visible frame, which lets plan
            // turn it into a frame on a display of another size or with another gap.
            workspace.slots.push_back(
                {*app.bundleID, Workspace::titleFragment(window.title()), identifier(*screen, screens),
                 GridSlot::approximating(frame, screen->visibleFrame, Workspace::grid, settings_.gap())});
        }
    }
    logger.info(concat("captured ", workspace.slots.size(), " windows"));
    return workspace;
}

// An application found under its bundle ID is left out even when it has no window, so restore
// neither starts it nor waits for it.
std::vector<std::string> WorkspaceService::appsToLaunch(const Workspace& workspace) const {
    if (!workspace.launchMissingApps) return {};
    auto bundleIDs = workspace.bundleIDs();
    std::erase_if(bundleIDs, [this](const std::string& bundleID) {
        return !arranger_.windows().applications().withBundleID(bundleID).empty();
    });
    return bundleIDs;
}

void WorkspaceService::restore(Workspace workspace, Completion completion) {
    if (!arranger_.windows().isTrusted()) return completion(NotTrusted{});
    if (workspace.slots.empty()) return completion(Empty{});

    auto missingApps = appsToLaunch(workspace);
    int launched = 0;
    for (const auto& bundleID : missingApps)
        if (launch(bundleID)) ++launched;
    if (launched == 0) return completion(placeWindows(workspace, 0));

    // The deadline is a fixed point in time: started at 100 it is 110, and each poll passes it on
    // unchanged. The callback owns the workspace and the completion, because restore has returned
    // by the time it runs.
    waitForWindows(std::move(missingApps), scheduler_.now() + launchTimeout,
                   [this, launched, workspace = std::move(workspace), completion = std::move(completion)] {
                       completion(placeWindows(workspace, launched));
                   });
}

bool WorkspaceService::launch(const std::string& bundleID) {
    if (!installed_.find(bundleID)) return false;
    const auto error = installed_.launch(bundleID);
    if (error) logger.error(concat("failed to launch ", bundleID, ": ", *error));
    return !error;
}

void WorkspaceService::waitForWindows(std::vector<std::string> bundleIDs, double deadline,
                                      std::function<void()> then) {
    const auto hasWindow = [this](const std::string& bundleID) { return !windowsOf(bundleID).empty(); };
    // Once the deadline has passed, the work goes on with whatever windows exist. Both ways out
    // add the settle delay, so a wait begun at 100 that runs out places its windows no earlier
    // than 110.4.
    if (scheduler_.now() >= deadline || std::ranges::all_of(bundleIDs, hasWindow))
        return delays_.after(settleDelay, std::move(then));
    delays_.after(pollInterval, [this, bundleIDs = std::move(bundleIDs), deadline, then = std::move(then)] {
        waitForWindows(bundleIDs, deadline, then);
    });
}

std::vector<AXWindow> WorkspaceService::windowsOf(const std::string& bundleID) const {
    const WindowService& windows = arranger_.windows();
    std::vector<AXWindow> found;
    for (const auto& app : windows.applications().withBundleID(bundleID))
        std::ranges::copy(windows.windows(app.pid, true), back_inserter(found));
    return found;
}

std::vector<WindowFrame> WorkspaceService::plan(const Workspace& workspace) const {
    std::vector<AXWindow> windows;
    std::vector<WorkspaceMatcher::Candidate> candidates;
    for (const auto& bundleID : workspace.bundleIDs()) {
        for (const auto& window : windowsOf(bundleID)) {
            // windows and candidates grow in step, so the window index that the matcher returns
            // fits both.
            windows.push_back(window);
            candidates.push_back({bundleID, window.title()});
        }
    }

    std::vector<WindowFrame> frames;
    for (const auto& [slotIndex, windowIndex] : WorkspaceMatcher::match(workspace.slots, candidates)) {
        const WorkspaceSlot& saved = workspace.slots[slotIndex];
        // Without any display the slot gets no frame, and placeWindows then counts it as missing.
        if (const auto screen = screenNamed(saved.screen, arranger_.screens()))
            frames.push_back({windows[windowIndex], saved.slot.rect(screen->visibleFrame, settings_.gap())});
    }
    return frames;
}

WorkspaceService::RestoreResult WorkspaceService::placeWindows(const Workspace& workspace, int launched) {
    const auto frames = plan(workspace);
    const auto outcome = arranger_.applyFrames(frames);
    if (std::holds_alternative<Arranger::NotTrusted>(outcome)) return NotTrusted{};
    if (std::holds_alternative<Arranger::Unverified>(outcome)) return Arranger::Unverified{};

    // Five slots with four frames and one misfit give 1 missing and 3 placed.
    Restored result{.missing = static_cast<int>(workspace.slots.size() - frames.size()),
                    .launched = launched};
    if (const auto* arranged = std::get_if<Arranger::Arranged>(&outcome)) result.misfits = arranged->misfits;
    result.placed = static_cast<int>(frames.size() - result.misfits.size());
    logger.info(concat("restored ", result.placed, " of ", frames.size(), " windows, missing ",
                       result.missing, ", launched ", launched));
    return result;
}

} // namespace kestrun
