/*
 * Runs an action when its modifier tap is completed: one input monitor, started with the first
 * action, feeds a single detector, and the tap that this gives selects the action.
 */
#include "engine/input/ModifierTapMonitor.h"

#include "engine/input/ModifierChange.h"

namespace kestrun {

void ModifierTapMonitor::add(ModifierTap tap, std::function<void()> action) {
    actions_[tap] = std::move(action);
    if (tap.kind == ModifierTap::Kind::rightTap) {
        // Extends the current set, so right taps added earlier are still detected.
        auto keys = detector_.rightTaps();
        keys.insert(tap.key);
        detector_.setRightTaps(std::move(keys));
    }
    if (monitor_) return;

    using enum InputEvent::Type;
    monitor_ =
        input_.monitor({flagsChanged, keyDown, leftMouseDown, rightMouseDown, otherMouseDown, scrollWheel},
                       [this](const InputEvent& event) { handle(event); });
}

void ModifierTapMonitor::removeAll() {
    actions_.clear();
    // Drops a half-finished tap as well as the set of right taps.
    detector_ = {};
    monitor_.reset();
}

void ModifierTapMonitor::handle(const InputEvent& event) {
    const auto tap = detectTap(detector_, event);
    if (!tap || !actions_.contains(*tap)) return;
    // A copy, because the action may remove itself.
    const auto action = actions_.at(*tap);
    action();
}

} // namespace kestrun
