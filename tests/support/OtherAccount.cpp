/*
 * Forks a child that changes its account, does the work, reports one byte through a pipe and then
 * sleeps until it is killed. The constructor waits for that byte and throws without it, having
 * ended the child first.
 */
#include "support/OtherAccount.h"

#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace kestrun {

bool OtherAccount::available() {
    return ::geteuid() == 0;
}

OtherAccount::OtherAccount(const std::function<void()>& work) {
    int ready[2];
    if (::pipe(ready) != 0) throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(ready[0]);
        // The user id goes last, because without root's rights the groups could no longer be
        // changed.
        if (::setgroups(0, nullptr) != 0 || ::setgid(id) != 0 || ::setuid(id) != 0) ::_exit(1);
        work();
        const char done = 1;
        [[maybe_unused]] const auto written = ::write(ready[1], &done, 1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    pollfd wait{.fd = ready[0], .events = POLLIN};
    char done = 0;
    // A child that exits early closes the pipe, which wakes poll, but read then gives 0 instead of
    // 1.
    const bool worked = pid_ > 0 && ::poll(&wait, 1, 10'000) == 1 && ::read(ready[0], &done, 1) == 1;
    ::close(ready[0]);
    if (worked) return;
    end();
    throw std::runtime_error("the other account did not get its work done");
}

OtherAccount::~OtherAccount() {
    end();
}

void OtherAccount::end() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

} // namespace kestrun
