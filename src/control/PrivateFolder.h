#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace kestrun {

/// Creates the folder and its missing parents for the user alone. Existing ones keep their permissions.
inline std::error_code createPrivateFolder(const std::filesystem::path& folder) {
    std::filesystem::path reached;
    for (const auto& name : folder) {
        reached /= name;
        if (::mkdir(reached.c_str(), S_IRWXU) != 0 && errno != EEXIST)
            return {errno, std::generic_category()};
    }
    return {};
}

} // namespace kestrun
