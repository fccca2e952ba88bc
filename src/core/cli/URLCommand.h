#pragma once

#include "core/cli/CLIRequest.h"
#include "core/cli/CLIUsageError.h"

namespace kestrun::URLCommand {

inline constexpr std::string_view scheme = "kestrun";

/// Translates a URL such as kestrun://tile?group=Dev. Throws `CLIUsageError` for a faulty one, and for
/// the commands that answer with results. The error may quote parts of the URL.
CLIRequest request(std::string_view url);

} // namespace kestrun::URLCommand
