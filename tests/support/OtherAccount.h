#pragma once

#include <sys/types.h>

#include <functional>

namespace kestrun {

/// Does something as an account that nobody uses, in a child process that waits, holding on to whatever
/// it opened, until this is dropped. The tests run as root, who may become anybody; elsewhere
/// `available()` is false and the test should skip.
class OtherAccount {
public:
    static constexpr uid_t id = 54'321;

    static bool available();

    /// Returns once `work` has returned in the child. `work` may use only system calls: the child of a
    /// process with threads must not allocate.
    explicit OtherAccount(const std::function<void()>& work);
    OtherAccount(const OtherAccount&) = delete;
    OtherAccount& operator=(const OtherAccount&) = delete;
    ~OtherAccount();

private:
    void end();

    pid_t pid_ = -1;
};

} // namespace kestrun
