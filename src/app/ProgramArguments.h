#pragma once

#include <string>
#include <variant>
#include <vector>

namespace kestrun {

/// What the words after `kestrun` ask for. Options are decided before anything is made or connected.
namespace ProgramArguments {

/// Print the usage and stop.
struct Help {
    bool operator==(const Help&) const = default;
};

/// Print the version and stop.
struct Version {
    bool operator==(const Version&) const = default;
};

/// An option that the program doesn't know; nothing is to be made or handed over.
struct UsageError {
    std::string option;
    bool operator==(const UsageError&) const = default;
};

/// Run, or hand these links over to the instance that runs already. They are not checked here.
struct Links {
    std::vector<std::string> urls;
    bool operator==(const Links&) const = default;
};

using Meaning = std::variant<Help, Version, UsageError, Links>;

/// A word that begins with "-" is an option, wherever it stands; a link never does.
Meaning read(const std::vector<std::string>& words);

/// What is said of an unknown option, in the user's language.
std::string complaint(const UsageError& error);

/// What `--help` prints, in the user's language.
std::string usage();

/// What `--version` prints: "kestrun 1.0.0".
std::string versionLine();

} // namespace ProgramArguments

} // namespace kestrun
