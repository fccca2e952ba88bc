/*
 * Passes the base store the workspaces' codec, log and texts; the base loads the file during
 * construction.
 */
#include "engine/stores/WorkspaceStore.h"

namespace kestrun {

WorkspaceStore::WorkspaceStore(std::filesystem::path fileURL)
    : ListStore({std::move(fileURL),
                 {Log("Workspace"), "workspaces"},
                 {"ワークスペース", "workspaces", "ワークスペース", "workspaces"}},
                {WorkspaceFile::encode, WorkspaceFile::decode}) {}

} // namespace kestrun
