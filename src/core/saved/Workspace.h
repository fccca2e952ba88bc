#pragma once

#include "core/base/Uuid.h"
#include "core/files/ReadFailure.h"
#include "core/geometry/GridSlot.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

/// Where one window of a workspace stood.
struct WorkspaceSlot {
    /// The application's bundle identifier.
    std::string app;
    std::optional<std::string> titleContains;
    /// `Workspace::mainScreen` or a display's name.
    std::string screen;
    GridSlot slot;
    bool operator==(const WorkspaceSlot&) const = default;
};

/// A saved arrangement of windows that can be brought back.
struct Workspace {
    Uuid id;
    std::string name;
    std::vector<WorkspaceSlot> slots;
    bool launchMissingApps = true;
    bool operator==(const Workspace&) const = default;

    /// The stored name of the primary display, here and in rules.
    static constexpr const char* mainScreen = "main";
    /// The grid on which frames are recorded.
    static constexpr GridSize grid{24, 24};
    /// The most characters kept of a title.
    static constexpr std::size_t titleLength = 40;

    /// The first of "<base> 1", "<base> 2", … that is free.
    static std::string newName(const std::vector<Workspace>& existing, std::string_view base);

    /// What is kept of a window's title; none for a blank one.
    static std::optional<std::string> titleFragment(const std::optional<std::string>& title);

    /// Each application once, in order of first appearance.
    std::vector<std::string> bundleIDs() const;
};

/// The contents of workspaces.json.
namespace WorkspaceFile {

std::string encode(const std::vector<Workspace>& workspaces);

/// None when any workspace is malformed.
std::optional<std::vector<Workspace>> decode(std::string_view text, ReadFailure* failure = nullptr);

} // namespace WorkspaceFile

} // namespace kestrun
