#pragma once

#include "core/base/Uuid.h"
#include "core/files/ReadFailure.h"
#include "core/layout/TileArrangement.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

/// A named set of applications whose windows are tiled together.
struct AppGroup {
    struct RunningApp {
        std::int32_t pid = 0;
        std::optional<std::string> bundleID;
    };

    Uuid id;
    std::string name;
    /// In the order in which their windows are laid out.
    std::vector<std::string> bundleIDs;
    TileArrangement arrangement = TileArrangement::automatic;
    bool operator==(const AppGroup&) const = default;

    /// The group's arrangement if it suits that many windows, else the automatic one.
    TileArrangement arrangementFor(int windowCount) const;

    /// An application's position among the members; one that is not a member sorts after them all.
    std::size_t order(const std::optional<std::string>& bundleID) const;

    /// Ignores an empty identifier and one that is a member already.
    void add(std::string bundleID);
    void remove(std::string bundleID);

    /// The processes of the members, in the group's order.
    std::vector<std::int32_t> matchingPIDs(const std::vector<RunningApp>& running) const;
};

namespace AppGroups {

/// The first of "<base> 1", "<base> 2", … that is free.
std::string newName(const std::vector<AppGroup>& existing, std::string_view base);

/// The name without white space at its ends, or the fallback when nothing else is there.
std::string sanitizedName(std::string_view name, std::string_view fallback);

/// The contents of groups.json.
std::string encode(const std::vector<AppGroup>& groups);

/// None when any group is malformed.
std::optional<std::vector<AppGroup>> decode(std::string_view text, ReadFailure* failure = nullptr);

} // namespace AppGroups

} // namespace kestrun
