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

/// A word that the program doesn't take; nothing is to be made or handed over.
struct UsageError {
    enum Kind { unknownOption, foreignLink };
    std::string word;
    /// A link of another scheme is refused here, so that no instance is started only to reject it.
    Kind kind = unknownOption;
    bool operator==(const UsageError&) const = default;
};

/// Run, or hand these kestrun:// links over to the instance that runs already. What they ask for is not
/// checked here: the running instance answers a faulty one.
struct Links {
    std::vector<std::string> urls;
    bool operator==(const Links&) const = default;
};

using Meaning = std::variant<Help, Version, UsageError, Links>;

/// A word that begins with "-" is an option, wherever it stands; a link never does. The first word that
/// is neither a known option nor a kestrun:// link refuses the whole call.
Meaning read(const std::vector<std::string>& words);

/// What is said of a word that isn't taken, in the user's language.
std::string complaint(const UsageError& error);

/// What `--help` prints, in the user's language.
std::string usage();

/// What `--version` prints: "kestrun 1.0.0".
std::string versionLine();

} // namespace ProgramArguments

} // namespace kestrun
