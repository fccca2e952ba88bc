#pragma once

#include <string>

namespace kestrun {

/// Thrown for words or a URL that ask for nothing that can be done.
struct CLIUsageError {
    /// The finished message, in the user's language.
    std::string description;
    bool operator==(const CLIUsageError&) const = default;
};

} // namespace kestrun
