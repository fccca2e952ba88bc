#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

/// Whole files, read and written in one go. Nothing here throws.
namespace kestrun::Files {

/// No file that Kestrun keeps comes near this: a few MiB hold thousands of workspaces. A larger one is taken
/// for a mistake or a trap, and is not read at all.
inline constexpr std::size_t largestFile = std::size_t{4} << 20;

/// Nothing stands at the path, or the user's own links lead to a place where nothing is yet.
struct Missing {
    std::filesystem::path end;
};
/// A regular file of the user's, at `end`, reached through the user's own links, if any.
struct OwnFile {
    std::filesystem::path end;
};
/// Anything else: an entry of another account (a file, a link, a folder), or a folder, pipe or loop of links.
struct NotOwnFile {
    /// For the log: "a link of another account", "a folder".
    std::string what;
    std::errc reason;
};
/// A folder on the way can't be searched, say.
struct Unexaminable {
    std::error_code error;
};
using Entry = std::variant<Missing, OwnFile, NotOwnFile, Unexaminable>;

/// What stands at the path, judged by who made it. A link is followed only while it is the user's own:
/// another account's link could lead anywhere, and be changed at any moment.
Entry examine(const std::filesystem::path& path);

/// Whether the path leads, through the user's own links only, to a folder of the user's.
bool isOwnFolder(const std::filesystem::path& path);

/// Whether there is anything at the path, readable or not. Symbolic links are followed.
bool exists(const std::filesystem::path& path);

/// None unless the path leads to a regular file smaller than `largestFile` that could be read to its end.
/// Then `why`, if given, holds the reason: `std::errc::file_too_large` for a file that is too large.
std::optional<std::string> read(const std::filesystem::path& path, std::error_code* why = nullptr);

/// As `read`, but only a file that `examine` finds to be the user's own.
std::optional<std::string> readOwn(const std::filesystem::path& path, std::error_code* why = nullptr);

/// Replaces the file in a single step, and returns once the new contents are on the disk. Writes only where
/// `examine` finds the user's own file, or nothing yet, and never more than `read` would take back:
/// `std::errc::file_too_large`.
///
/// Missing folders are created for the user alone. An existing file keeps its group and what its owner, its
/// group and everybody else may do, but for any right that would let another account write to it; a new one
/// is private to the user. Either way the file holds no further entries of an access list, such as those
/// that a folder hands down to what is made in it, so that a save gives nobody a right that the file it
/// replaces didn't give. A symbolic link stays one: the file it points to is replaced.
[[nodiscard]] std::error_code write(const std::filesystem::path& path, std::string_view contents);

/// Renames what stands at the path, a link itself and never what it leads to, to the first free name of
/// "<name>.unreadable", "<name>.unreadable.2", … Gives the new path, or none with `errno` set.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& path);

/// The name that `setAside` would give the path now; none when every one is taken.
std::optional<std::filesystem::path> asideName(const std::filesystem::path& path);

/// Creates the folder and its missing parents for the user alone. Existing ones keep their permissions.
std::error_code createFolders(const std::filesystem::path& folder);

} // namespace kestrun::Files
