#include "control/PrivateFolder.h"

#include "core/files/Files.h"
#include "core/text/Concat.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <optional>

namespace kestrun::PrivateFolder {
namespace {

namespace fs = std::filesystem;

constexpr mode_t othersMayWrite = S_IWGRP | S_IWOTH;
constexpr int maxLinkHops = 40;

/// The system's own account can change anything anyway.
bool isTrusted(uid_t owner) {
    return owner == ::geteuid() || owner == 0;
}

/// Nobody else is in the group: neither in its list of members nor by having it as their main group. A
/// group that can't be looked up counts as one of others.
bool onlyTheUserIsIn(gid_t group) {
    const auto* account = ::getpwuid(::geteuid());
    if (!account) return false;
    const std::string user = account->pw_name;
    const auto* entry = ::getgrgid(group);
    if (!entry) return false;
    for (char** member = entry->gr_mem; *member; ++member)
        if (user != *member) return false;
    bool isAlone = true;
    ::setpwent();
    while (const auto* other = ::getpwent())
        if (other->pw_gid == group && other->pw_uid != ::geteuid()) isAlone = false;
    ::endpwent();
    return isAlone;
}

/// The entries of an access list show only in the group's bits, so those bits can't tell whose they are.
bool hasAccessList(const fs::path& folder) {
    return ::lgetxattr(folder.c_str(), "system.posix_acl_access", nullptr, 0) > 0;
}

/// In a sticky folder others may add entries, but only an entry's owner can rename or remove it.
bool othersCanReplaceEntriesIn(const fs::path& path, const struct stat& folder) {
    if (!isTrusted(folder.st_uid)) return true;
    if ((folder.st_mode & S_ISVTX) != 0) return false;
    if ((folder.st_mode & S_IWOTH) != 0) return true;
    return (folder.st_mode & S_IWGRP) != 0 && (hasAccessList(path) || !onlyTheUserIsIn(folder.st_gid));
}

std::deque<fs::path> namesIn(const fs::path& path) {
    std::deque<fs::path> names;
    for (const auto& name : path.relative_path()) names.push_back(name);
    return names;
}

/// Walks from the root as the system resolves the path, looking at every folder and link on the way.
std::optional<std::string> whyUnsafe(const fs::path& folder, const std::string& named) {
    std::error_code error;
    auto rest = namesIn(fs::absolute(folder, error));
    if (error) return concat("cannot examine ", named, ": ", error.message());
    const auto cannotExamine = [&named] {
        return concat("cannot examine ", named, ": ", std::strerror(errno));
    };
    fs::path reached = "/";
    struct stat info {};
    for (int hops = 0; !rest.empty();) {
        const auto name = rest.front();
        rest.pop_front();
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            reached = reached.parent_path();
            continue;
        }
        if (::lstat(reached.c_str(), &info) != 0) return cannotExamine();
        if (othersCanReplaceEntriesIn(reached, info))
            return concat("other accounts can write to ", reached.native(), ", on the way to ", named);
        const auto next = reached / name;
        if (::lstat(next.c_str(), &info) != 0) return cannotExamine();
        if (S_ISLNK(info.st_mode)) {
            if (!isTrusted(info.st_uid))
                return concat(next.native(), ", on the way to ", named, ", is a link of another account");
            const auto target = fs::read_symlink(next, error);
            if (error || ++hops > maxLinkHops) return concat("cannot examine ", named, ": too many links");
            const auto names = namesIn(target);
            rest.insert(rest.begin(), names.begin(), names.end());
            if (target.is_absolute()) reached = "/";
            continue;
        }
        if (!S_ISDIR(info.st_mode)) return concat(named, " is not a folder");
        reached = next;
    }
    if (::lstat(reached.c_str(), &info) != 0) return cannotExamine();
    if (info.st_uid != ::geteuid()) return concat(named, " belongs to another account");
    return std::nullopt;
}

} // namespace

std::variant<FileDescriptor, std::string> open(const fs::path& folder, std::string_view title) {
    const auto named = concat(title, " ", folder.native());
    if (const auto error = Files::createFolders(folder))
        return concat("cannot make ", named, ": ", error.message());
    if (auto problem = whyUnsafe(folder, named)) return std::move(*problem);

    FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    if (!handle || ::fstat(handle.get(), &status) != 0)
        return concat("cannot open ", named, ": ", std::strerror(errno));
    if (status.st_uid != ::geteuid()) return concat(named, " belongs to another account");
    // Others could otherwise put files or sockets of theirs in place of ours.
    if ((status.st_mode & othersMayWrite) != 0)
        ::fchmod(handle.get(), status.st_mode & 07777 & ~othersMayWrite);
    return handle;
}

} // namespace kestrun::PrivateFolder
