#pragma once

#include "core/shortcuts/ModifierTapDetector.h"
#include "platform/InputMonitor.h"

#include <functional>
#include <map>

namespace kestrun {

/// Runs the shortcuts that are modifier taps. Input is overheard only while there is one.
class ModifierTapMonitor {
public:
    explicit ModifierTapMonitor(InputMonitor& input) : input_(input) {}
    ModifierTapMonitor(const ModifierTapMonitor&) = delete;
    ModifierTapMonitor& operator=(const ModifierTapMonitor&) = delete;

    /// Replaces the tap's action when it has one already.
    void add(ModifierTap tap, std::function<void()> action);
    void removeAll();

private:
    void handle(const InputEvent& event);

    InputMonitor& input_;
    std::map<ModifierTap, std::function<void()>> actions_;
    ModifierTapDetector detector_;
    Subscription monitor_;
};

} // namespace kestrun
