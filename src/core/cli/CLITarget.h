#pragma once

#include <string>
#include <variant>

namespace kestrun {

namespace CLITargets {

struct Frontmost {
    bool operator==(const Frontmost&) const = default;
};

struct App {
    /// A name, a bundle identifier or a process id, as typed.
    std::string text;
    bool operator==(const App&) const = default;
};

struct Group {
    std::string name;
    bool operator==(const Group&) const = default;
};

struct All {
    bool operator==(const All&) const = default;
};

} // namespace CLITargets

/// What a request acts on, in the user's words; the handler resolves it.
using CLITarget = std::variant<CLITargets::Frontmost, CLITargets::App, CLITargets::Group, CLITargets::All>;

} // namespace kestrun
