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
    // A closed terminal hangs up on what it started, which is then gone like after any other quit. A
    // hang-up that was ignored when we started, by `nohup` say, stays ignored.
    struct sigaction hangUp {};
    if (::sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN)
        std::signal(SIGHUP, wakeUp);
}

QuitSignals::~QuitSignals() {
    wakeUpDescriptor = -1;
}

} // namespace kestrun
