#include "control/InstanceLock.h"

#include "control/PrivateFolder.h"
#include "core/files/Files.h"
#include "core/text/Concat.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace kestrun {
namespace {

constexpr mode_t othersMayAny = S_IRWXG | S_IRWXO;

/// The lock file, made anew when it is not a private file of the user's: somebody may have put it there
/// while the folder was open to them, or may still hold it open from a time when it was readable.
FileDescriptor openLockFile(int folder, const std::filesystem::path& path) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Closed on exec, or a program that we launch would hold the lock after we have quit.
        FileDescriptor file(::openat(folder, InstanceLock::fileName,
                                     O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
        struct stat status {};
        if (file && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == ::geteuid() && (status.st_mode & othersMayAny) == 0)
            return file;
        // A folder can't simply be removed, and may hold something of somebody's.
        if (::unlinkat(folder, InstanceLock::fileName, 0) != 0 && errno == EISDIR) Files::setAside(path);
    }
    return {};
}

InstanceLock::Refused cannotLock(const std::filesystem::path& path, int error) {
    return {concat("cannot lock ", path.native(), ": ", std::strerror(error))};
}

} // namespace

InstanceLock::Result InstanceLock::acquire(const std::filesystem::path& dataFolder,
                                           const std::vector<std::string>& dataFiles) {
    auto folder = PrivateFolder::open(dataFolder, "the data folder", dataFiles);
    if (auto* reason = std::get_if<std::string>(&folder)) return Refused{std::move(*reason)};

    const auto path = dataFolder / fileName;
    auto file = openLockFile(std::get<FileDescriptor>(folder).get(), path);
    if (!file) return cannotLock(path, errno);
    if (::flock(file.get(), LOCK_EX | LOCK_NB) == 0) return InstanceLock(std::move(file));
    if (errno == EWOULDBLOCK) return Taken{};
    return cannotLock(path, errno);
}

} // namespace kestrun
