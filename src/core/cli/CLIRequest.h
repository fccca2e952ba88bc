#pragma once

#include "core/cli/CLITarget.h"
#include "core/geometry/GridSlot.h"
#include "core/layout/PresetCommand.h"

#include <optional>

namespace kestrun {

namespace CLIRequests {

struct Status {
    bool operator==(const Status&) const = default;
};

struct Windows {
    /// None lists the applications that show a window.
    std::optional<CLITarget> target;
    bool operator==(const Windows&) const = default;
};

struct Tile {
    CLITarget target;
    std::optional<Rect> area;
    bool operator==(const Tile&) const = default;
};

struct Preset {
    PresetCommand preset{};
    CLITarget target;
    bool operator==(const Preset&) const = default;
};

struct NextScreen {
    CLITarget target;
    bool operator==(const NextScreen&) const = default;
};

struct Place {
    CLITarget target;
    /// Picks the window by a part of its title.
    std::optional<std::string> title;
    GridSlot slot;
    /// "main" or a display's name.
    std::optional<std::string> screen;
    bool operator==(const Place&) const = default;
};

struct Undo {
    bool operator==(const Undo&) const = default;
};

struct Groups {
    bool operator==(const Groups&) const = default;
};

struct Workspaces {
    bool operator==(const Workspaces&) const = default;
};

struct RestoreWorkspace {
    std::string name;
    bool operator==(const RestoreWorkspace&) const = default;
};

struct SaveWorkspace {
    std::string name;
    bool launchMissingApps = true;
    bool operator==(const SaveWorkspace&) const = default;
};

} // namespace CLIRequests

/// One thing that `kstr` or a URL asks of the running program.
using CLIRequest =
    std::variant<CLIRequests::Status, CLIRequests::Windows, CLIRequests::Tile, CLIRequests::Preset,
                 CLIRequests::NextScreen, CLIRequests::Place, CLIRequests::Undo, CLIRequests::Groups,
                 CLIRequests::Workspaces, CLIRequests::RestoreWorkspace, CLIRequests::SaveWorkspace>;

} // namespace kestrun
