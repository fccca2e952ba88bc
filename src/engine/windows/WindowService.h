#pragma once

#include "engine/windows/AXWindow.h"
#include "engine/windows/Target.h"
#include "platform/Applications.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrun {

/// Finds the applications and windows that may be arranged; ours never are. It keeps no state, so copies are
/// free and always up to date.
///
/// An application is a program: all the processes that share its bundle identifier. So a pid, and a target
/// that names one, stand for every process of that program.
class WindowService {
public:
    WindowService(Accessibility& accessibility, Applications& applications, Scheduler& scheduler)
        : accessibility_(accessibility), applications_(applications), scheduler_(scheduler) {}

    Accessibility& accessibility() const { return accessibility_; }
    Applications& applications() const { return applications_; }

    /// Whether windows can be moved at all.
    bool isTrusted() const;

    // Applications

    /// None while this program is in front.
    std::optional<RunningApplication> frontmostApplication() const;
    std::optional<std::string> appName(Pid pid) const;
    std::optional<std::string> bundleID(Pid pid) const;

    /// The regular applications that are not hidden.
    std::vector<Pid> regularApplicationPIDs() const;

    /// The group's running members, in the group's order.
    std::vector<Pid> runningPIDs(const AppGroup& group) const;
    /// How many of the group's members run, however many processes each has.
    std::size_t runningMemberCount(const AppGroup& group) const;

    /// The processes of the program that this process belongs to, in the order in which they appeared. A
    /// process that isn't running, or that is ours, stands alone.
    std::vector<Pid> programPIDs(Pid pid) const;

    /// The regular programs, hidden or not, that have a window that is not minimised, by name; each as its
    /// first such process.
    std::vector<RunningApplication> applicationsWithWindows() const;

    /// The target itself or, for none, the front application.
    std::optional<Target> resolve(const std::optional<Target>& target) const;

    /// The front application when it belongs to the target, else the target's first.
    std::optional<Pid> focusPID(const Target& target) const;

    // Windows

    /// The standard windows of this one process that are not full screen, in its own order.
    std::vector<AXWindow> windows(Pid pid, bool includeMinimized) const;
    /// The same for every process of the target, one after the other.
    std::vector<AXWindow> windows(const Target& target, bool includeMinimized) const;

    /// The program's focused window, of whatever kind, unless it is full screen: while the program is in
    /// front, that of the process in front; else the frontmost of its processes' focused windows.
    std::optional<AXWindow> focusedWindow(Pid pid) const;

    /// The same for the front application.
    std::optional<AXWindow> frontWindow() const;

    /// The program's focused window unless it is full screen or minimised, else its first window, which is
    /// brought back when it is minimised.
    std::optional<AXWindow> windowToArrange(Pid pid) const;

    /// The window under a point, when it is another application's, standard and not full screen.
    std::optional<AXWindow> windowAt(Point point) const;

    /// Front to back; windows that are not on screen follow in the order given.
    std::vector<AXWindow> sortedByStacking(const std::vector<AXWindow>& windows) const;

private:
    std::vector<RunningApplication> otherApplications() const;
    std::vector<Pid> pids(const Target& target) const;
    std::optional<AXWindow> processFocusedWindow(Pid pid) const;

    Accessibility& accessibility_;
    Applications& applications_;
    Scheduler& scheduler_;
};

} // namespace kestrun
