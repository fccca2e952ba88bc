#pragma once

#include "core/saved/Debouncer.h"
#include "core/saved/Rule.h"
#include "engine/arranger/Arranger.h"

#include <map>
#include <optional>

namespace kestrun {

class RuleStore;

/// Applies the user's rules to windows as they appear. Windows that are already open are left alone.
class RuleEngine {
public:
    RuleEngine(RuleStore& store, Arranger& arranger, Settings& settings, Scheduler& scheduler);

    /// Begins to follow applications as they come and go.
    void start();

    /// Watches exactly the running applications that an enabled rule names. To be called whenever the rules,
    /// the setting or the permission changed.
    void refresh();

    /// Carries out a rule's action, whether or not the rule is enabled or matches. Unless `immediately`, a
    /// re-tile waits for further windows and has no outcome.
    std::optional<Arranger::Outcome> perform(const Rule& rule, const AXWindow& window, bool immediately);

private:
    void observe(Pid pid);
    void apply(const AXWindow& window);
    Arranger::Outcome placeInSlot(const AXWindow& window, const RuleAction::Slot& action);
    /// Without a display, on the one under the mouse.
    Arranger::Outcome retile(Pid pid, const std::optional<Screen>& screen);
    void scheduleRetile(Pid pid, const std::optional<Screen>& screen);

    RuleStore& store_;
    Arranger& arranger_;
    Settings& settings_;
    Scheduler& scheduler_;
    std::map<Pid, Subscription> observers_;
    Subscription launches_;
    Subscription terminations_;
    /// By program, as a re-tile arranges the windows of all its processes.
    Debouncer<ProgramID> debouncer_;
    Delays delays_;
};

} // namespace kestrun
