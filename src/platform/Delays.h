#pragma once

#include "platform/Scheduler.h"

#include <list>

namespace kestrun {

/// Waits that nobody cancels one by one: each runs when due, or never if this set goes first.
class Delays {
public:
    explicit Delays(Scheduler& scheduler) : scheduler_(scheduler) {}
    Delays(const Delays&) = delete;
    Delays& operator=(const Delays&) = delete;

    void after(double delay, std::function<void()> action) {
        const auto entry = pending_.emplace(pending_.end());
        *entry = scheduler_.after(delay, [this, entry, action = std::move(action)] {
            pending_.erase(entry);
            action();
        });
    }

private:
    Scheduler& scheduler_;
    std::list<Subscription> pending_;
};

} // namespace kestrun
