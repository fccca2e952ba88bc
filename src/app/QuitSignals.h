#pragma once

#include "core/files/FileDescriptor.h"
#include "platform/Scheduler.h"

namespace kestrun {

/// Turns SIGTERM, SIGINT and SIGHUP into a call from the event loop. There can be only one.
class QuitSignals {
public:
    QuitSignals(Scheduler& scheduler, std::function<void()> quit);
    ~QuitSignals();

private:
    FileDescriptor wakeUp_;
    Subscription watch_;
};

} // namespace kestrun
