/*
 * Declares the list of applications as seen through their windows, with the records that decide
 * when a launch, a termination or an activation is announced.
 */
#pragma once

#include "platform/Applications.h"
#include "platform/linux/windows/FocusTracker.h"

#include <set>

namespace kestrun {

/// The processes behind the client windows, named after their desktop entries.
class X11Applications final : public Applications {
public:
    X11Applications(ClientList& clients, FocusTracker& focus, DesktopEntries& desktopEntries);

    Pid ownPid() const override;
    std::vector<RunningApplication> running() override;
    std::optional<RunningApplication> withPid(Pid pid) override;
    std::optional<RunningApplication> frontmost() override;
    void activate(Pid pid) override;

private:
    std::optional<RunningApplication> describe(Pid pid);
    std::set<Pid> runningPids() const;
    std::optional<Pid> frontPid();
    void announceLaunchesAndTerminations();

    ClientList& clients_;
    FocusTracker& focus_;
    DesktopEntries& desktopEntries_;
    // The pids as of the last comparison, which the next one is measured against.
    std::set<Pid> announcedPids_;
    // Empty while no window is in front.
    std::optional<Pid> announcedFront_;
    // The subscriptions follow the records that their handlers use, so they are made after them
    // and destroyed before them.
    Subscription clientChanges_;
    Subscription frontChanges_;
};

} // namespace kestrun
