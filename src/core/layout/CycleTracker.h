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
        const bool repeated = window_ == window && command_ == command && now - time_ <= interval_;
        step_ = repeated ? (step_ + 1) % Presets::stepCount(command) : 0;
        window_ = window;
        command_ = command;
        time_ = now;
        return step_;
    }

    void reset() { window_.reset(); }

private:
    double interval_;

    // The last command seen; there is none while `window_` is empty.
    std::optional<Window> window_;
    PresetCommand command_{};
    int step_ = 0;
    double time_ = 0;
};

} // namespace kestrun
