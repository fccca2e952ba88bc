#pragma once

#include "core/files/FileDescriptor.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrun {

/// A program in a process group of its own. The group ends when this is dropped, and the program also when
/// the test crashes.
class ChildProcess {
public:
    using Arguments = std::vector<std::string>;

    struct Result {
        int status = 0;
        std::string output;
        std::string errors;
    };

    /// `environment` holds "NAME=value" entries that add to, or replace, the test's own.
    explicit ChildProcess(Arguments command, Arguments environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Runs a program to its end.
    static Result run(Arguments command, Arguments environment = {});
    /// The same for a helper that has to succeed; gives its output.
    static std::string check(const Arguments& command);

    pid_t pid() const { return pid_; }
    void signal(int number);

    /// None while it runs; 128 and the signal's number when one ended it.
    std::optional<int> exitStatus();
    /// Waits for the end; none when it doesn't come.
    std::optional<int> wait();

    /// All that it has written so far.
    std::string output() const;
    std::string errors() const;

private:
    FileDescriptor output_;
    FileDescriptor errors_;
    pid_t pid_ = 0;
};

} // namespace kestrun
