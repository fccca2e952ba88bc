#include "app/QuitSignals.h"

#include <cerrno>
#include <csignal>
#include <sys/eventfd.h>

namespace kestrun {
namespace {

// A handler rather than a signalfd: a blocked signal would stay blocked in the programs that we launch.
volatile std::sig_atomic_t wakeUpDescriptor = -1;

void wakeUp(int) {
    const int interrupted = errno;
    eventfd_write(wakeUpDescriptor, 1);
    errno = interrupted;
}

} // namespace

QuitSignals::QuitSignals(Scheduler& scheduler, std::function<void()> quit)
    : wakeUp_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      watch_(scheduler.watch(wakeUp_.get(), Scheduler::Readiness::read, std::move(quit))) {
    wakeUpDescriptor = wakeUp_.get();
    for (const int number : {SIGTERM, SIGINT}) std::signal(number, wakeUp);
}

QuitSignals::~QuitSignals() {
    wakeUpDescriptor = -1;
}

} // namespace kestrun
