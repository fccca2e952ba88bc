#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole files, read and written in one go. Nothing here throws.
namespace kestrun::Files {

/// Whether there is anything at the path, readable or not. Symbolic links are followed.
bool exists(const std::filesystem::path& path);

/// None unless the path leads to a regular file that could be read to its end.
std::optional<std::string> read(const std::filesystem::path& path);

/// Replaces the file in a single step, and returns once the new contents are on the disk.
///
/// Missing folders are created. An existing file keeps its permissions and a new one is private to the user.
/// A symbolic link stays one: the file it points to is replaced.
[[nodiscard]] std::error_code write(const std::filesystem::path& path, std::string_view contents);

} // namespace kestrun::Files
