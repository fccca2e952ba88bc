#include "control/PrivateFolder.h"

#include "core/files/AccessList.h"
#include "core/files/Accounts.h"
#include "core/files/Files.h"
#include "core/text/Concat.h"
#include "platform/Log.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <optional>

namespace kestrun::PrivateFolder {
namespace {

namespace fs = std::filesystem;

constexpr mode_t othersMayWrite = S_IWGRP | S_IWOTH;
constexpr int maxLinkHops = 40;
constexpr Log filesLog("Settings");

/// The account or group that a named entry is for.
template <typename Id>
std::optional<Id> qualifierOf(acl_entry_t entry) {
    auto* id = static_cast<Id*>(::acl_get_qualifier(entry));
    if (!id) return std::nullopt;
    const Id value = *id;
    ::acl_free(id);
    return value;
}

/// The bits of the mode that let other accounts write: the others' bit, and the group's wherever the entry
/// of the owning group, or of another user or group, may write once the mask is applied. With an access list
/// the group's bits show only that mask, so they alone can't tell whose write they allow. None, with `errno`
/// set, when the list can't be read: nobody can say then that others may not write.
std::optional<mode_t> writeOfOthers(const AccessList& list, gid_t owningGroup) {
    if (!list) return std::nullopt;
    bool throughGroupBits = false, throughOtherBits = false;
    std::optional<bool> maskAllows;
    acl_entry_t entry{};
    int found = ::acl_get_entry(list.get(), ACL_FIRST_ENTRY, &entry);
    for (; found == 1; found = ::acl_get_entry(list.get(), ACL_NEXT_ENTRY, &entry)) {
        acl_tag_t tag{};
        acl_permset_t permissions{};
        if (::acl_get_tag_type(entry, &tag) != 0 || ::acl_get_permset(entry, &permissions) != 0)
            return std::nullopt;
        const int writes = ::acl_get_perm(permissions, ACL_WRITE);
        if (writes < 0) return std::nullopt;
        if (tag == ACL_MASK) maskAllows = writes == 1;
        if (writes == 0) continue;
        if (tag == ACL_OTHER) throughOtherBits = true;
        if (tag == ACL_GROUP_OBJ && !Accounts::holdsOnlyTheUser(owningGroup)) throughGroupBits = true;
        if (tag == ACL_USER) {
            const auto user = qualifierOf<uid_t>(entry);
            if (!user) return std::nullopt;
            if (!Accounts::isTrusted(*user)) throughGroupBits = true;
        }
        if (tag == ACL_GROUP) {
            const auto group = qualifierOf<gid_t>(entry);
            if (!group) return std::nullopt;
            if (!Accounts::holdsOnlyTheUser(*group)) throughGroupBits = true;
        }
    }
    if (found < 0) return std::nullopt;
    return (throughOtherBits ? S_IWOTH : 0) | (throughGroupBits && maskAllows.value_or(true) ? S_IWGRP : 0);
}

/// In a sticky folder others may add entries, but only an entry's owner can rename or remove it. None, with
/// `errno` set, when that can't be told.
std::optional<bool> othersCanReplaceEntriesIn(const fs::path& path, const struct stat& folder) {
    if (!Accounts::isTrusted(folder.st_uid)) return true;
    if ((folder.st_mode & S_ISVTX) != 0) return false;
    const auto writers = writeOfOthers(
        AccessList::orFromMode(::acl_get_file(path.c_str(), ACL_TYPE_ACCESS), folder.st_mode), folder.st_gid);
    if (!writers) return std::nullopt;
    return *writers != 0;
}

std::deque<fs::path> namesIn(const fs::path& path) {
    std::deque<fs::path> names;
    for (const auto& name : path.relative_path()) names.push_back(name);
    return names;
}

/// Walks from the root as the system resolves the path, looking at every folder and link on the way. A
/// missing folder is made only once nobody else could put something in its place, and is then judged as
/// every other.
std::optional<std::string> makeSafely(const fs::path& folder, const std::string& named) {
    std::error_code error;
    auto rest = namesIn(fs::absolute(folder, error));
    if (error) return concat("cannot examine ", named, ": ", error.message());
    const auto cannot = [&named](std::string_view what, int reason) {
        return concat("cannot ", what, " ", named, ": ", std::strerror(reason));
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
        if (::lstat(reached.c_str(), &info) != 0) return cannot("examine", errno);
        const auto replaceable = othersCanReplaceEntriesIn(reached, info);
        if (!replaceable) return cannot("examine", errno);
        if (*replaceable)
            return concat("other accounts can write to ", reached.native(), ", on the way to ", named);
        const auto next = reached / name;
        if (::lstat(next.c_str(), &info) != 0) {
            if (errno != ENOENT) return cannot("examine", errno);
            if (::mkdir(next.c_str(), S_IRWXU) != 0 && errno != EEXIST) return cannot("make", errno);
            if (::lstat(next.c_str(), &info) != 0) return cannot("examine", errno);
        }
        if (S_ISLNK(info.st_mode)) {
            if (!Accounts::isTrusted(info.st_uid))
                return concat(next.native(), ", on the way to ", named, ", is a link of another account");
            const auto target = fs::read_symlink(next, error);
            if (error || ++hops > maxLinkHops) return concat("cannot examine ", named, ": too many links");
            const auto names = namesIn(target);
            rest.insert(rest.begin(), names.begin(), names.end());
            if (target.is_absolute()) reached = "/";
            continue;
        }
        if (!S_ISDIR(info.st_mode))
            return rest.empty() ? concat(named, " is not a folder") : cannot("make", ENOTDIR);
        reached = next;
    }
    if (::lstat(reached.c_str(), &info) != 0) return cannot("examine", errno);
    if (info.st_uid != ::geteuid()) return concat(named, " belongs to another account");
    return std::nullopt;
}

/// A file whose mode gives no right to open it can still be opened for the other one.
FileDescriptor openForPermissions(const fs::path& path) {
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    FileDescriptor file(::open(path.c_str(), O_RDONLY | flags));
    if (!file && errno == EACCES) file = FileDescriptor(::open(path.c_str(), O_WRONLY | flags));
    return file;
}

/// A file of the user's, reached through the user's own links, keeps only the write access of the user and
/// of a group of the user's own. Anything else is set aside unread when its owner loads it.
void closeToOthers(const fs::path& path) {
    const auto entry = Files::examine(path);
    const auto* own = std::get_if<Files::OwnFile>(&entry);
    if (!own) return;
    const auto file = openForPermissions(own->end);
    struct stat info {};
    if (!file || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return;
    // What can't be judged loses both; the user's read access stays as it is in any case.
    const auto taken =
        writeOfOthers(AccessList::orFromMode(::acl_get_fd(file.get()), info.st_mode), info.st_gid)
            .value_or(othersMayWrite);
    if ((info.st_mode & taken) == 0) return;
    const auto name = path.filename().native();
    if (::fchmod(file.get(), info.st_mode & 07777 & ~taken) != 0)
        return filesLog.error(
            concat("cannot take write access to ", name, " from other accounts: ", std::strerror(errno)));
    filesLog.info(concat("took write access to ", name, " from other accounts"));
}

} // namespace

std::variant<FileDescriptor, std::string> open(const fs::path& folder, std::string_view title,
                                               const std::vector<std::string>& files) {
    const auto named = concat(title, " ", folder.native());
    if (auto problem = makeSafely(folder, named)) return std::move(*problem);

    FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    if (!handle || ::fstat(handle.get(), &status) != 0)
        return concat("cannot open ", named, ": ", std::strerror(errno));
    if (status.st_uid != ::geteuid()) return concat(named, " belongs to another account");
    // Others could otherwise put files or sockets of theirs in place of ours.
    if ((status.st_mode & othersMayWrite) != 0)
        ::fchmod(handle.get(), status.st_mode & 07777 & ~othersMayWrite);
    for (const auto& name : files) closeToOthers(folder / name);
    return handle;
}

} // namespace kestrun::PrivateFolder
