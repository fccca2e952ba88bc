#pragma once

#include "core/layout/Presets.h"

#include <optional>

namespace kestrun {

/// Lets a preset command that is repeated on one window step through its cycle of sizes.
///
/// `Window` is whatever identifies a window; it must be copyable and comparable.
template <typename Window>
class CycleTracker {
public:
    /// `interval` is how many seconds after one command the next still continues the cycle.
    explicit CycleTracker(double interval) : interval_(interval) {}

    /// The step to use for this command, `now` being in seconds on the caller's clock.
    int nextStep(const Window& window, PresetCommand command, double now) {
        const bool repeated =
            last_ && last_->window == window && last_->command == command && now - last_->time <= interval_;
        const int step = repeated ? (last_->step + 1) % Presets::stepCount(command) : 0;
        last_ = Entry{window, command, step, now};
        return step;
    }

    void reset() { last_.reset(); }

private:
    struct Entry {
        Window window;
        PresetCommand command;
        int step;
        double time;
    };

    double interval_;
    std::optional<Entry> last_;
};

} // namespace kestrun
