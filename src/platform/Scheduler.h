#pragma once

#include "core/base/Subscription.h"

#include <functional>

namespace kestrun {

/// The monotonic clock and the main thread's timers. All times are in seconds.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    virtual double now() const = 0;

    /// Runs `action` once on the main thread, never from inside this call. Dropping the handle cancels it;
    /// the action may drop or replace its own handle, and stays alive until it returns.
    virtual Subscription after(double delay, std::function<void()> action) = 0;

    /// Blocks the main thread. Only for the short wait while a minimised window comes back.
    virtual void sleep(double duration) = 0;

    /// Runs `action` whenever `descriptor` is ready, until the handle is dropped (also by the action).
    enum class Readiness { read, write };
    virtual Subscription watch(int descriptor, Readiness readiness, std::function<void()> action) = 0;
};

} // namespace kestrun
