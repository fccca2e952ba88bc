#include "core/files/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace kestrun::UserFolders {
namespace {

/// A relative path would name a different folder for every working directory, so it counts as unset.
std::optional<std::filesystem::path> folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || *value != '/') return std::nullopt;
    return value;
}

std::filesystem::path home() {
    if (const auto folder = folderIn("HOME")) return *folder;
    const auto* account = ::getpwuid(::getuid());
    return account ? account->pw_dir : "/";
}

} // namespace

std::filesystem::path data() {
    return folderIn("XDG_DATA_HOME").value_or(home() / ".local/share");
}

std::filesystem::path config() {
    return folderIn("XDG_CONFIG_HOME").value_or(home() / ".config");
}

} // namespace kestrun::UserFolders
