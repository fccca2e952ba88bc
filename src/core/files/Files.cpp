#include "core/files/Files.h"

#include "core/files/AccessList.h"
#include "core/files/Accounts.h"
#include "core/files/FileDescriptor.h"
#include "core/text/Concat.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace kestrun::Files {
namespace {

namespace fs = std::filesystem;

constexpr int maxLinkHops = 40;
/// More would mean that something sets files aside over and over.
constexpr int mostSetAside = 100;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::string kindOf(mode_t mode) {
    if (S_ISREG(mode)) return "a file";
    if (S_ISLNK(mode)) return "a link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

/// `mustBeOwn` also holds when the file was swapped for another after `examine` had looked at it.
std::optional<std::string> readFile(const fs::path& path, bool mustBeOwn, std::error_code& why) {
    const auto fail = [&why](std::error_code error) {
        why = error;
        return std::nullopt;
    };
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (mustBeOwn ? O_NOFOLLOW : 0);
    const FileDescriptor file(::open(path.c_str(), flags));
    struct stat info {};
    if (!file || ::fstat(file.get(), &info) != 0) return fail(lastError());
    if (!S_ISREG(info.st_mode)) return fail(std::make_error_code(std::errc::invalid_argument));
    if (mustBeOwn && info.st_uid != ::geteuid())
        return fail(std::make_error_code(std::errc::permission_denied));
    const auto tooLarge = std::make_error_code(std::errc::file_too_large);
    if (static_cast<std::size_t>(info.st_size) > largestFile) return fail(tooLarge);

    // The size said may be wrong, as in /proc, or grow while we read.
    std::string contents;
    std::array<char, 16384> buffer{};
    while (const auto count = ::read(file.get(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) return fail(lastError());
        if (count > 0) contents.append(buffer.data(), static_cast<std::size_t>(count));
        if (contents.size() > largestFile) return fail(tooLarge);
    }
    return contents;
}

std::string asideCandidate(const fs::path& path, int number) {
    const auto first = path.native() + ".unreadable";
    return number == 1 ? first : concat(first, ".", number);
}

std::error_code writeAndFlush(const FileDescriptor& file, std::string_view contents) {
    while (!contents.empty()) {
        const auto count = ::write(file.get(), contents.data(), contents.size());
        if (count < 0 && errno != EINTR) return lastError();
        if (count > 0) contents.remove_prefix(static_cast<std::size_t>(count));
    }
    return ::fsync(file.get()) == 0 ? std::error_code{} : lastError();
}

constexpr mode_t privateToTheUser = S_IRUSR | S_IWUSR;

/// What the draft that replaces `from` may allow: what that file allowed its owner, its group and everybody
/// else, but for another account's right to write. Only from a file of the user's: another account's could
/// hand its readers and writers our data. The draft takes the file's group, if the user may give it that, as
/// the group's rights were given to that group alone.
mode_t permissionsFor(const fs::path& from, const FileDescriptor& draft) {
    struct stat info {};
    struct stat made {};
    if (::lstat(from.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return privateToTheUser;
    if (::fstat(draft.get(), &made) != 0) return privateToTheUser;
    // An access list's other entries are not carried over, and what can't be read gives the others nothing.
    const auto list = AccessList::orFromMode(::acl_get_file(from.c_str(), ACL_TYPE_ACCESS), info.st_mode);
    auto mode = list.plainMode().value_or(info.st_mode & S_IRWXU) & ~S_IWOTH;
    if (made.st_gid != info.st_gid) {
        if (::fchown(draft.get(), static_cast<uid_t>(-1), info.st_gid) == 0)
            made.st_gid = info.st_gid;
        else
            mode &= ~S_IRWXG;
    }
    if ((mode & S_IWGRP) != 0 && !Accounts::holdsOnlyTheUser(made.st_gid)) mode &= ~S_IWGRP;
    return mode;
}

/// Leaves the draft with nothing but the mode. A file made in a folder with a default access list starts with
/// that list's entries, held back only by a mask that the mode's group bits would open.
std::error_code restrictTo(const FileDescriptor& draft, mode_t mode) {
    const AccessList plain(::acl_from_mode(mode));
    if (plain && ::acl_set_fd(draft.get(), plain.get()) == 0) return {};
    const auto refusal = lastError();
    // A file system without access lists gave the draft none.
    const int extended = ::acl_extended_fd(draft.get());
    if (extended == 1 || (extended < 0 && errno != ENOTSUP && errno != EOPNOTSUPP)) return refusal;
    // Should even this fail, the draft stays as it was made: private to the user.
    ::fchmod(draft.get(), mode);
    return {};
}

/// Makes a rename survive a power cut. Some file systems can't, and the file is in place all the same.
void flushFolder(const fs::path& folder) {
    if (const FileDescriptor handle{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)})
        ::fsync(handle.get());
}

/// Clears away what a writer that was killed has left. A living one would merely fail to rename its draft.
void removeDrafts(const fs::path& folder, std::string_view prefix) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (entry->path().filename().native().starts_with(prefix)) ::unlink(entry->path().c_str());
}

bool renameUnlessTaken(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system can't promise it. Only the user writes to the folders that this is used in.
    struct stat taken {};
    if (::lstat(to.c_str(), &taken) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

Entry examine(const fs::path& path) {
    fs::path at = path;
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0) {
            if (errno == ENOENT) return Missing{at};
            return Unexaminable{lastError()};
        }
        if (info.st_uid != ::geteuid())
            return NotOwnFile{kindOf(info.st_mode) + " of another account", std::errc::permission_denied};
        if (S_ISREG(info.st_mode)) return OwnFile{at};
        if (S_ISDIR(info.st_mode)) return NotOwnFile{"a folder", std::errc::is_a_directory};
        if (!S_ISLNK(info.st_mode)) return NotOwnFile{kindOf(info.st_mode), std::errc::invalid_argument};
        std::error_code error;
        const auto next = fs::read_symlink(at, error);
        if (error) return Unexaminable{error};
        at = at.parent_path() / next;
    }
    return NotOwnFile{"a loop of links", std::errc::too_many_symbolic_link_levels};
}

bool isOwnFolder(const fs::path& path) {
    const auto entry = examine(path);
    const auto* other = std::get_if<NotOwnFile>(&entry);
    return other && other->reason == std::errc::is_a_directory;
}

bool exists(const fs::path& path) {
    // A folder that can't be searched may well hold the file, so only a clear "no" counts.
    std::error_code ignored;
    return fs::status(path, ignored).type() != fs::file_type::not_found;
}

std::optional<std::string> read(const fs::path& path, std::error_code* why) {
    std::error_code error;
    auto contents = readFile(path, false, error);
    if (why) *why = error;
    return contents;
}

std::optional<std::string> readOwn(const fs::path& path, std::error_code* why) {
    const auto entry = examine(path);
    std::error_code error;
    std::optional<std::string> contents;
    if (const auto* file = std::get_if<OwnFile>(&entry))
        contents = readFile(file->end, true, error);
    else if (const auto* other = std::get_if<NotOwnFile>(&entry))
        error = std::make_error_code(other->reason);
    else if (const auto* unknown = std::get_if<Unexaminable>(&entry))
        error = unknown->error;
    else
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    if (why) *why = error;
    return contents;
}

std::error_code write(const fs::path& path, std::string_view contents) {
    if (contents.size() > largestFile) return std::make_error_code(std::errc::file_too_large);
    const auto entry = examine(path);
    if (const auto* other = std::get_if<NotOwnFile>(&entry)) return std::make_error_code(other->reason);
    if (const auto* unknown = std::get_if<Unexaminable>(&entry)) return unknown->error;
    const auto* own = std::get_if<OwnFile>(&entry);
    const auto target = own ? own->end : std::get<Missing>(entry).end;
    const auto folder = target.has_parent_path() ? target.parent_path() : ".";
    if (const auto error = createFolders(folder)) return error;

    const auto draftPrefix = "." + target.filename().native() + ".kestrun-draft-";
    removeDrafts(folder, draftPrefix);
    auto temporary = (folder / draftPrefix).concat("XXXXXX").native();
    const FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file) return lastError();
    std::error_code error = restrictTo(file, own ? permissionsFor(target, file) : privateToTheUser);
    if (!error) error = writeAndFlush(file, contents);
    if (!error) fs::rename(temporary, target, error);
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    flushFolder(folder);
    return {};
}

std::optional<fs::path> setAside(const fs::path& path) {
    for (int number = 1; number <= mostSetAside; ++number) {
        const fs::path place = asideCandidate(path, number);
        if (renameUnlessTaken(path, place)) return place;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<fs::path> asideName(const fs::path& path) {
    for (int number = 1; number <= mostSetAside; ++number) {
        fs::path place = asideCandidate(path, number);
        struct stat taken {};
        if (::lstat(place.c_str(), &taken) != 0 && errno == ENOENT) return place;
    }
    return std::nullopt;
}

std::error_code createFolders(const fs::path& folder) {
    fs::path reached;
    for (const auto& name : folder) {
        reached /= name;
        if (::mkdir(reached.c_str(), S_IRWXU) != 0 && errno != EEXIST) return lastError();
    }
    return {};
}

} // namespace kestrun::Files
