#include "control/InstanceLock.h"

#include "control/PrivateFolder.h"
#include "core/text/Concat.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace kestrun {
namespace {

constexpr mode_t othersMayWrite = S_IWGRP | S_IWOTH;
constexpr mode_t othersMayAny = S_IRWXG | S_IRWXO;

/// False when the folder is somebody else's. One of the user's own is closed to other writers, who
/// could otherwise put files or sockets of theirs in place of ours.
bool ownAndClose(int folder) {
    struct stat status {};
    if (::fstat(folder, &status) != 0) return true;
    if (status.st_uid != ::geteuid()) return false;
    if ((status.st_mode & othersMayWrite) != 0) ::fchmod(folder, status.st_mode & 07777 & ~othersMayWrite);
    return true;
}

/// The lock file, made anew when it is not a private file of the user's: somebody may have put it there
/// while the folder was open to them, or may still hold it open from a time when it was readable.
FileDescriptor openLockFile(int folder) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Closed on exec, or a program that we launch would hold the lock after we have quit.
        FileDescriptor file(::openat(folder, InstanceLock::fileName,
                                     O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
        struct stat status {};
        if (file && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == ::geteuid() && (status.st_mode & othersMayAny) == 0)
            return file;
        ::unlinkat(folder, InstanceLock::fileName, 0);
    }
    return {};
}

} // namespace

InstanceLock::Result InstanceLock::acquire(const std::filesystem::path& dataFolder) {
    createPrivateFolder(dataFolder);
    const FileDescriptor folder(::open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) return InstanceLock({});
    if (!ownAndClose(folder.get()))
        return Refused{concat("the data folder ", dataFolder.native(), " belongs to another account")};

    auto file = openLockFile(folder.get());
    if (file && ::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return Taken{};
    return InstanceLock(std::move(file));
}

} // namespace kestrun
