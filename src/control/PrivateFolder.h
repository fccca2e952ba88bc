#pragma once

#include "core/files/FileDescriptor.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A folder that holds the user's files and sockets, and so must be safe from other accounts.
namespace kestrun::PrivateFolder {

/// The folder, open; created for the user alone if need be, and closed to other writers if it was open to
/// them, as are the user's `files` in it. Otherwise why it can't be used: it can't be made or examined, it
/// belongs to another account, or another account could put something else in its place, through a folder
/// above it that they can write to or a link of theirs on the way. `title` names it in that reason: "the
/// data folder". Nothing is made before the way to it has been found safe.
///
/// A folder above that is sticky is safe, as is one that only the user and the user's own group can write
/// to, whatever its access list lets others read or search.
std::variant<FileDescriptor, std::string> open(const std::filesystem::path& folder, std::string_view title,
                                               const std::vector<std::string>& files = {});

} // namespace kestrun::PrivateFolder
