#pragma once

#include "platform/Scheduler.h"

namespace kestrun {

/// Timers and descriptors on the Qt event loop.
class QtScheduler final : public Scheduler {
public:
    double now() const override;
    Subscription after(double delay, std::function<void()> action) override;
    void sleep(double duration) override;
    Subscription watch(int descriptor, Readiness readiness, std::function<void()> action) override;
};

} // namespace kestrun
