#include "control/InstanceLock.h"

#include "control/PrivateFolder.h"

#include <fcntl.h>
#include <sys/file.h>

namespace kestrun {

std::optional<InstanceLock> InstanceLock::acquire(const std::filesystem::path& dataFolder) {
    createPrivateFolder(dataFolder);
    // Closed on exec, or a program that we launch would hold the lock after we have quit.
    FileDescriptor folder(::open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder && ::flock(folder.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return std::nullopt;
    return InstanceLock(std::move(folder));
}

} // namespace kestrun
