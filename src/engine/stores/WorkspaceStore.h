/*
 * Fixes the generic list store to workspaces; changing, saving and signalling are inherited, and a
 * lookup by id returns a copy or none.
 */
#pragma once

#include "core/saved/Workspace.h"
#include "engine/stores/ListStore.h"

namespace kestrun {

/// The user's workspaces, in workspaces.json.
class WorkspaceStore final : public ListStore<Workspace> {
public:
    explicit WorkspaceStore(std::filesystem::path fileURL);

    const std::vector<Workspace>& workspaces() const { return records(); }
    std::optional<Workspace> workspace(Uuid id) const { return find(id); }
};

} // namespace kestrun
