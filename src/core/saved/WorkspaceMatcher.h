#pragma once

#include "core/saved/Workspace.h"

#include <map>

namespace kestrun::WorkspaceMatcher {

/// An open window.
struct Candidate {
    std::optional<std::string> bundleID;
    std::optional<std::string> title;
};

/// Gives each slot a window of its own, as slot index to candidate index; a slot that finds none is left out.
///
/// Slots that recognise a window by its title choose first. The rest take their application's windows in
/// order.
std::map<std::size_t, std::size_t> match(const std::vector<WorkspaceSlot>& slots,
                                         const std::vector<Candidate>& candidates);

} // namespace kestrun::WorkspaceMatcher
