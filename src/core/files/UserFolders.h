#pragma once

#include <filesystem>

/// The user's XDG base directories, as the environment names them now.
namespace kestrun::UserFolders {

/// $XDG_DATA_HOME, else ~/.local/share.
std::filesystem::path data();

/// $XDG_CONFIG_HOME, else ~/.config.
std::filesystem::path config();

} // namespace kestrun::UserFolders
