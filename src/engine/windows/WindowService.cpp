/*
 * Turns processes, groups and targets into windows that a command can act on. A target is expanded
 * into process ids by pids, and windows then collects the arrangeable windows of each process. The
 * focused window is asked for directly, and stacking order decides between the processes of one
 * program when none of them is in front. This process is left out of the application lists and is
 * never reported as the front application.
 */
#include "engine/windows/WindowService.h"

#include "core/base/Overloaded.h"
#include "core/text/Unicode.h"
#include "platform/Accessibility.h"

#include <algorithm>

namespace kestrun {

namespace {

// Full-screen windows are left out here for both the window lists and the lookup by point.
bool isArrangeable(const AXWindow& window) {
    return window.isStandard() && !window.isFullScreen();
}

} // namespace

bool WindowService::isTrusted() const {
    return accessibility_.isTrusted();
}

std::optional<RunningApplication> WindowService::frontmostApplication() const {
    auto front = applications_.frontmost();
    // While this process is in front there is no front application, so a command without a target
    // resolves to nothing.
    if (front && front->pid == applications_.ownPid()) return std::nullopt;
    return front;
}

std::optional<std::string> WindowService::appName(Pid pid) const {
    const auto app = applications_.withPid(pid);
    return app ? app->name : std::nullopt;
}

std::optional<std::string> WindowService::bundleID(Pid pid) const {
    const auto app = applications_.withPid(pid);
    return app ? app->bundleID : std::nullopt;
}

std::vector<RunningApplication> WindowService::otherApplications() const {
    auto apps = applications_.running();
    std::erase_if(apps, [own = applications_.ownPid()](const auto& app) { return app.pid == own; });
    return apps;
}

std::vector<Pid> WindowService::regularApplicationPIDs() const {
    std::vector<Pid> found;
    for (const auto& app : otherApplications())
        if (app.isRegular && !app.isHidden) found.push_back(app.pid);
    return found;
}

std::vector<Pid> WindowService::runningPIDs(const AppGroup& group) const {
    std::vector<AppGroup::RunningApp> running;
    for (const auto& app : otherApplications()) running.push_back({app.pid, app.bundleID});
    return group.matchingPIDs(running);
}

std::size_t WindowService::runningMemberCount(const AppGroup& group) const {
    const auto running = otherApplications();
    // Counts members, not processes: one bundle identifier with three running processes adds 1.
    return static_cast<std::size_t>(std::ranges::count_if(group.bundleIDs, [&](const std::string& member) {
        return std::ranges::find(running, member, &RunningApplication::bundleID) != running.end();
    }));
}

std::vector<Pid> WindowService::programPIDs(Pid pid) const {
    const auto others = otherApplications();
    const auto process = std::ranges::find(others, pid, &RunningApplication::pid);
    // A process that is not listed, such as one that has ended or this one, stands for itself, so
    // the result is never empty.
    if (process == others.end()) return {pid};
    std::vector<Pid> found;
    for (const auto& app : others)
        if (app.program() == process->program()) found.push_back(app.pid);
    return found;
}

std::vector<RunningApplication> WindowService::applicationsWithWindows() const {
    std::vector<RunningApplication> apps;
    // A program is skipped only once it is listed. If its first process has no suitable window,
    // its next process is still looked at.
    for (const auto& app : otherApplications()) {
        // A program already listed needs no look at the windows of its other processes.
        if (std::ranges::find(apps, app.program(), &RunningApplication::program) != apps.end()) continue;
        // Minimised windows don't count here, so an application with nothing else is not listed.
        if (app.isRegular && !windows(app.pid, false).empty()) apps.push_back(app);
    }
    std::ranges::stable_sort(apps, Unicode::naturalLess,
                             [](const auto& app) { return app.name.value_or(""); });
    return apps;
}

std::optional<Target> WindowService::resolve(const std::optional<Target>& target) const {
    if (target) return target;
    if (const auto front = frontmostApplication()) return Target::app(front->pid);
    return std::nullopt;
}

std::vector<Pid> WindowService::pids(const Target& target) const {
    return std::visit(Overloaded{[this](Pid pid) { return programPIDs(pid); },
                                 [this](const AppGroup& group) { return runningPIDs(group); },
                                 [this](Target::AllApps) { return regularApplicationPIDs(); }},
                      target.value);
}

std::optional<Pid> WindowService::focusPID(const Target& target) const {
    const auto candidates = pids(target);
    if (candidates.empty()) return std::nullopt;
    const auto front = frontmostApplication();
    // The front process wins if the target includes it; otherwise the first candidate does. With
    // candidates 30 and 40, front 40 gives 40, and front 50 gives 30.
    return front && std::ranges::count(candidates, front->pid) > 0 ? front->pid : candidates.front();
}

std::vector<AXWindow> WindowService::windows(Pid pid, bool includeMinimized) const {
    const auto elements = accessibility_.value(Element::application(pid), AX::windows);
    // A process whose window list can't be read counts as having no windows.
    if (!elements) return {};
    std::vector<AXWindow> found;
    for (const Element element : *elements) {
        const AXWindow window(accessibility_, element, pid);
        if (isArrangeable(window) && (includeMinimized || !window.isMinimized())) found.push_back(window);
    }
    return found;
}

std::vector<AXWindow> WindowService::windows(const Target& target, bool includeMinimized) const {
    std::vector<AXWindow> found;
    // Windows stay grouped by process, in the order of pids; they are not in stacking order.
    for (const Pid pid : pids(target))
        std::ranges::copy(windows(pid, includeMinimized), back_inserter(found));
    return found;
}

std::optional<AXWindow> WindowService::focusedWindow(Pid pid) const {
    const auto processes = programPIDs(pid);
    // When a process of the program is in front, its answer is final, even if it is none; the
    // other processes are not asked.
    if (const auto front = frontmostApplication(); front && std::ranges::count(processes, front->pid) > 0)
        return processFocusedWindow(front->pid);
    std::vector<AXWindow> focused;
    for (const Pid process : processes)
        if (auto window = processFocusedWindow(process)) focused.push_back(std::move(*window));
    if (focused.empty()) return std::nullopt;
    // Several processes of one program can each have a focused window, and the one stacked highest
    // is taken.
    return sortedByStacking(focused).front();
}

std::optional<AXWindow> WindowService::processFocusedWindow(Pid pid) const {
    const auto element = accessibility_.value(Element::application(pid), AX::focusedWindow);
    if (!element) return std::nullopt;
    const AXWindow window(accessibility_, *element, pid);
    // Only full screen is ruled out here. The window may be minimised or not a standard one, so
    // callers that care must check.
    if (window.isFullScreen()) return std::nullopt;
    return window;
}

std::optional<AXWindow> WindowService::frontWindow() const {
    const auto front = frontmostApplication();
    return front ? processFocusedWindow(front->pid) : std::nullopt;
}

std::optional<AXWindow> WindowService::windowToArrange(Pid pid) const {
    // A minimised focused window is passed over, and the search goes on through the full list.
    if (const auto focused = focusedWindow(pid); focused && !focused->isMinimized()) return focused;
    // Minimised windows are included, since the one chosen can be brought back.
    const auto all = windows(Target::app(pid), true);
    if (all.empty()) return std::nullopt;
    // Returns at once if the window isn't minimised; otherwise it blocks until the window is back
    // or the wait runs out.
    all.front().restoreFromMinimized(scheduler_);
    return all.front();
}

std::optional<AXWindow> WindowService::windowAt(Point point) const {
    const auto element = accessibility_.windowAt(point);
    const auto pid = element ? accessibility_.pid(*element) : std::nullopt;
    // Windows of this process are turned away, so a point over one of them finds nothing, not the
    // window beneath.
    if (!pid || *pid == applications_.ownPid()) return std::nullopt;
    const AXWindow window(accessibility_, *element, *pid);
    if (!isArrangeable(window)) return std::nullopt;
    return window;
}

std::vector<AXWindow> WindowService::sortedByStacking(const std::vector<AXWindow>& windows) const {
    // Fetched once, because the sort compares positions within this one list.
    const auto onScreen = accessibility_.onScreenWindows();
    auto sorted = windows;
    std::ranges::stable_sort(sorted, {}, [&onScreen](const AXWindow& window) {
        // The sort key is the window's position in the on-screen list. A window that isn't there
        // gets the end position and goes last, in its given order: with 7, 4, 9 on screen, the
        // windows 9, 2, 7 become 7, 9, 2.
        return std::ranges::find(onScreen, window.element());
    });
    return sorted;
}

} // namespace kestrun
