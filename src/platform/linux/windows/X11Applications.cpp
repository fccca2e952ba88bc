/*
 * Derives the running applications from the client windows: a process counts as running for as
 * long as it owns a window in the client list. Queries group the windows by pid and describe each
 * process through a representative window. Changes are announced by comparing the present pids
 * with those last announced, so both records must be filled before the signals are connected.
 */
#include "platform/linux/windows/X11Applications.h"

#include <algorithm>
#include <unistd.h>

namespace kestrun {

X11Applications::X11Applications(ClientList& clients, FocusTracker& focus, DesktopEntries& desktopEntries)
    : clients_(clients), focus_(focus), desktopEntries_(desktopEntries), announcedPids_(runningPids()),
      announcedFront_(frontPid()),
      clientChanges_(clients.changed.connect([this] { announceLaunchesAndTerminations(); })),
      frontChanges_(focus.frontChanged.connect([this](xcb_window_t) {
          const auto front = frontPid();
          // Focus that moves between two windows of one process leaves the pid the same and emits
          // nothing.
          if (std::exchange(announcedFront_, front) != front) activated.emit();
      })) {}

Pid X11Applications::ownPid() const {
    return getpid();
}

std::vector<RunningApplication> X11Applications::running() {
    clients_.refresh();
    std::vector<RunningApplication> applications;
    std::set<Pid> seen;
    for (const auto* client : clients_.oldestFirst()) {
        // A process with several windows is listed once, in the place of its oldest.
        if (!seen.insert(client->pid).second) continue;
        if (auto application = describe(client->pid)) applications.push_back(std::move(*application));
    }
    return applications;
}

std::optional<RunningApplication> X11Applications::withPid(Pid pid) {
    clients_.refresh();
    return describe(pid);
}

std::optional<RunningApplication> X11Applications::frontmost() {
    const auto pid = frontPid();
    return pid ? describe(*pid) : std::nullopt;
}

void X11Applications::activate(Pid pid) {
    if (const auto* window = focus_.focusedWindow(pid)) focus_.activate(window->id);
}

std::optional<RunningApplication> X11Applications::describe(Pid pid) {
    const auto* client = clients_.representative(pid);
    if (!client) return std::nullopt;
    RunningApplication application{.pid = pid, .isRegular = client->isOrdinary()};
    if (const auto entry = desktopEntries_.owning(client->identity)) {
        application.bundleID = entry->bundleID;
        application.name = entry->name;
    } else if (!client->identity.className.empty()) {
        // Without a desktop entry the window's class serves as both identifier and name. If that
        // is empty too, both keep their defaults.
        application.bundleID = application.name = client->identity.className;
    }
    return application;
}

std::set<Pid> X11Applications::runningPids() const {
    std::set<Pid> pids;
    for (const auto* client : clients_.oldestFirst()) pids.insert(client->pid);
    return pids;
}

std::optional<Pid> X11Applications::frontPid() {
    const auto* window = focus_.frontWindow();
    return window ? std::optional(window->pid) : std::nullopt;
}

void X11Applications::announceLaunchesAndTerminations() {
    const auto now = runningPids();
    // The record is replaced before anything is emitted, so a handler that leads back here
    // compares with the new set.
    const auto before = std::exchange(announcedPids_, now);
    // Both sets are sorted, as std::ranges::includes requires. From {10, 20} to {10, 30}, 20 is
    // missing now and 30 was missing before, so both signals are emitted, the termination first.
    if (!std::ranges::includes(now, before)) terminated.emit();
    if (!std::ranges::includes(before, now)) launched.emit();
}

} // namespace kestrun
