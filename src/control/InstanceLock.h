#pragma once

#include "core/files/FileDescriptor.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace kestrun {

/// Keeps a data folder to one running instance, for as long as this object or the process lasts.
///
/// The lock is a file that only the user can open, in a folder that only the user can write to: any
/// account can take a lock that it can open, and so keep Kestrun from starting.
class InstanceLock {
public:
    /// Another instance holds the folder.
    struct Taken {};
    /// The folder is another account's or not safe from others, or can't be examined or locked: neither our
    /// data nor our sockets belong there.
    struct Refused {
        std::string reason;
    };
    using Result = std::variant<InstanceLock, Taken, Refused>;

    /// Creates the folder if need be, and takes write access to it, and to the user's `dataFiles` in it, from
    /// everybody else. Without the lock, a second start would take over the sockets of the first, so a
    /// folder that can't be made or locked is refused.
    static Result acquire(const std::filesystem::path& dataFolder,
                          const std::vector<std::string>& dataFiles = {});

    /// The lock file's name in the data folder.
    static constexpr const char* fileName = "kestrun.lock";

private:
    explicit InstanceLock(FileDescriptor file) : file_(std::move(file)) {}

    FileDescriptor file_;
};

} // namespace kestrun
