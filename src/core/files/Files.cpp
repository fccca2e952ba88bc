#include "core/files/Files.h"

#include "core/files/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdlib>

namespace kestrun::Files {
namespace {

namespace fs = std::filesystem;

constexpr int maxLinkHops = 40;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Where a chain of symbolic links ends, whether or not a file is there yet. None for a loop.
std::optional<fs::path> linkTarget(fs::path path) {
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        std::error_code notALink;
        const auto next = fs::read_symlink(path, notALink);
        if (notALink) return path;
        path = path.parent_path() / next;
    }
    return std::nullopt;
}

std::error_code writeAndFlush(const FileDescriptor& file, std::string_view contents) {
    while (!contents.empty()) {
        const auto count = ::write(file.get(), contents.data(), contents.size());
        if (count < 0 && errno != EINTR) return lastError();
        if (count > 0) contents.remove_prefix(static_cast<std::size_t>(count));
    }
    return ::fsync(file.get()) == 0 ? std::error_code{} : lastError();
}

void copyPermissions(const fs::path& from, const FileDescriptor& to) {
    struct stat info {};
    if (::stat(from.c_str(), &info) == 0) ::fchmod(to.get(), info.st_mode & ACCESSPERMS);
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

} // namespace

bool exists(const fs::path& path) {
    // A folder that can't be searched may well hold the file, so only a clear "no" counts.
    std::error_code ignored;
    return fs::status(path, ignored).type() != fs::file_type::not_found;
}

std::optional<std::string> read(const fs::path& path) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;

    std::string contents;
    std::array<char, 16384> buffer{};
    while (const auto count = ::read(file.get(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) contents.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return contents;
}

std::error_code write(const fs::path& path, std::string_view contents) {
    const auto target = linkTarget(path);
    if (!target) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    const auto folder = target->has_parent_path() ? target->parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;

    const auto draftPrefix = "." + target->filename().native() + ".kestrun-draft-";
    removeDrafts(folder, draftPrefix);
    auto temporary = (folder / draftPrefix).concat("XXXXXX").native();
    const FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file) return lastError();
    copyPermissions(*target, file);
    error = writeAndFlush(file, contents);
    if (!error) fs::rename(temporary, *target, error);
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    flushFolder(folder);
    return {};
}

} // namespace kestrun::Files
