#pragma once

#include "platform/Scheduler.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace kestrun {

/// A clock that moves only when the test turns it. It counts whole microseconds, so waits add up exactly.
class ManualScheduler final : public Scheduler {
public:
    double now() const override;
    Subscription after(double delay, std::function<void()> action) override;
    /// Moves the clock on without running anything, as a blocked thread would.
    void sleep(double duration) override;
    Subscription watch(int descriptor, Readiness readiness, std::function<void()> action) override;

    /// Moves the clock on, running each action at its time. `advance(0)` runs what is due already.
    void advance(double seconds);

    std::size_t pendingCount() const { return state_->timers.size(); }

    /// Waits, in real time, for watched descriptors and runs the actions of those that are ready. False when
    /// none was. The clock stands still.
    bool poll(double timeout = 0);

    /// Polls, and runs what is due, until `condition` holds. False after `timeout` real seconds.
    bool pollUntil(const std::function<bool()>& condition, double timeout = 20);

private:
    using Microseconds = std::int64_t;

    struct Watch {
        int descriptor;
        Readiness readiness;
        std::shared_ptr<std::function<void()>> action;
    };

    /// Shared with the handles, which may outlive the scheduler.
    struct State {
        /// By due time, then by age.
        std::map<std::pair<Microseconds, int>, std::function<void()>> timers;
        std::map<int, Watch> watches;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
    Microseconds now_ = 1'000'000'000;
    int nextID_ = 0;
};

} // namespace kestrun
