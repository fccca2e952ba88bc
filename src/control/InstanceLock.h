#pragma once

#include "core/files/FileDescriptor.h"

#include <filesystem>
#include <optional>

namespace kestrun {

/// Keeps a data folder to one running instance, for as long as this object or the process lasts.
///
/// The lock is on the folder itself, so it leaves no file behind and needs no right to write.
class InstanceLock {
public:
    /// Creates the folder if need be. None only when another instance holds it: a folder that cannot be
    /// made or locked must not keep the program from starting.
    static std::optional<InstanceLock> acquire(const std::filesystem::path& dataFolder);

private:
    explicit InstanceLock(FileDescriptor folder) : folder_(std::move(folder)) {}

    FileDescriptor folder_;
};

} // namespace kestrun
