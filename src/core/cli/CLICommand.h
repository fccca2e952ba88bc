/*
 * Holds the outcomes of parsing a command line as plain values that can be compared.
 */
#pragma once

#include "core/cli/CLIRequest.h"

namespace kestrun {

namespace CLICommands {

struct Request {
    CLIRequest request;
    // Set by `--json`, wherever it stood among the words.
    bool json = false;
    bool operator==(const Request&) const = default;
};

struct Help {
    // The word asked about, such as "tile" in `tile --help`; none for general help.
    std::optional<std::string> topic;
    bool operator==(const Help&) const = default;
};

struct Version {
    bool operator==(const Version&) const = default;
};

} // namespace CLICommands

/// What a list of words means.
using CLICommand = std::variant<CLICommands::Request, CLICommands::Help, CLICommands::Version>;

} // namespace kestrun
