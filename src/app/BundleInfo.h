#pragma once

#include <string>

namespace kestrun {

/// What the build says about the program.
struct BundleInfo {
    std::string version;
    /// Both are empty unless the build was configured for updates.
    std::string updateFeed;
    std::string updateKey;
};

} // namespace kestrun
